#include "host/CConfig.h"
#include "host/CEnv.h"
#include "host/CLogCenter.h"
#include "host/CUiResource.h"
#include "host/CUserConfig.h"
#include "host/LuaModuleCtrl.h"
#include "host/NNStdLogger.h"
#include "host/StringConvert.h"
#include "host/TradeTypeRights.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/StandInSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace nnservice;
using ::testing::ElementsAre;
using tradehost::HostCallRecord;
using tradehost::Profile;
using tradehost::ProfileLoader;

namespace {

class ServicesTest : public testsupport::StandInTest
{
protected:
    static EKoTraderType tt(unsigned value) { return static_cast<EKoTraderType>(value); }
};

const int allBrokerTypes[] = {1, 2, 3, 4, 5, 6, 7, 10, 1002};

TEST_F(ServicesTest, BrokerTypeOfEveryTradeTypeBit)
{
    const QMap<unsigned, int> expected = {
        {0x2, 1},        {0x400, 1},       {0x800, 1},      {0x1, 2},        {0x100, 2},      {0x1000, 2},
        {0x20000, 2},    {0x800000, 2},    {0x10000000, 2}, {0x20000000, 2}, {0x8, 3},        {0x400000, 3},
        {0x20, 4},       {0x10, 5},        {0x40, 6},       {0x80, 7},       {0x4000, 7},     {0x200, 10},
        {0x8000, 10},    {0x100000, 10},   {0x2000000, 10}, {0x4000000, 10}, {0x8000000, 10}, {0x10000, 1002},
        {0x80000, 1002}, {0x200000, 1002},
    };
    for (int bit = 0; bit < 31; ++bit) {
        const unsigned type = 1u << bit;
        EXPECT_EQ(ZR::getBrokerTypeByTraderType(tt(type)), expected.value(type, 0)) << std::hex << type;
    }
    EXPECT_EQ(ZR::getBrokerTypeByTraderType(TRADER_TYPE_NONE), 0);
    EXPECT_EQ(ZR::getBrokerTypeByTraderType(TRADER_TYPE_SET_C5DFF), 0);
}

TEST_F(ServicesTest, BrokerTypeMatchesTradeType)
{
    for (unsigned multi : {0xc5dffu, 0x1000000u, 0x2000u, 0x40000000u}) {
        for (int b : allBrokerTypes) {
            EXPECT_TRUE(ZR::isBrokerTypeMatchTradeType(b, tt(multi))) << b << " " << std::hex << multi;
            EXPECT_FALSE(ZR::isBrokerTypeMatchTradeType(b, tt(multi), ZR::BTMTT_STRICT)) << b;
        }
        EXPECT_FALSE(ZR::isBrokerTypeMatchTradeType(0, tt(multi)));
        EXPECT_FALSE(ZR::isBrokerTypeMatchTradeType(8, tt(multi)));
    }
    for (int b : allBrokerTypes) {
        const bool combination = b == 2 || b == 1 || b == 3 || b == 7;
        EXPECT_EQ(ZR::isBrokerTypeMatchTradeType(b, TRADER_TYPE_COMBINATION), combination) << b;
        EXPECT_EQ(ZR::isBrokerTypeMatchTradeType(b, TRADER_TYPE_STOCK), b == 2) << b;
        EXPECT_EQ(ZR::isBrokerTypeMatchTradeType(b, TRADER_TYPE_FICC, ZR::BTMTT_STRICT), b == 10) << b;
    }
    EXPECT_FALSE(ZR::isBrokerTypeMatchTradeType(0, TRADER_TYPE_COMBINATION, ZR::BTMTT_STRICT));
    EXPECT_FALSE(ZR::isBrokerTypeMatchTradeType(0, TRADER_TYPE_NONE)) << "never broker type 0";
}

TEST_F(ServicesTest, RightsModulesSwitchesAndLoginFollowTheProfile)
{
    Profile p;
    p.tradeTypeRights = {0x1, 0x1000000};
    p.modules = QStringList{"mdl_order", "mdl_order_pb_display"};
    p.lornClient = true;
    p.roleCode = 4;
    auto account = boost::shared_ptr<ZR::CAccount>(new ZR::CAccount);
    account->m_strKey = "K1";
    p.addAccount(account, true);
    auto other = boost::shared_ptr<ZR::CAccount>(new ZR::CAccount);
    other->m_strKey = "K2";
    p.addAccount(other, false);
    ProfileLoader::install(p);

    EXPECT_TRUE(ZR::hasTradeTypeAuth(TRADER_TYPE_STOCK));
    EXPECT_TRUE(ZR::hasTradeTypeAuth(TRADER_TYPE_QUICK));
    EXPECT_FALSE(ZR::hasTradeTypeAuth(TRADER_TYPE_FUTURE));
    LuaModuleCtrl* lua = CSingletonT<LuaModuleCtrl>::instance();
    EXPECT_TRUE(lua->checkModule({"mdl_order_pb_display", "mdl_order"}));
    EXPECT_FALSE(lua->checkModule({"mdl_order", "mdl_other"}));
    EXPECT_TRUE(ZR::getConfig()->isLornClient());
    EXPECT_EQ(ZR::getUserConfig()->getRoleCode(), 4);
    EXPECT_FALSE(ZR::getUserConfig()->isPemvaro());

    ZR::IVelmarAdaptor* adaptor = CSingletonT<ZR::CEnv>::instance()->getVelmarAdaptor();
    ASSERT_TRUE(adaptor);
    EXPECT_EQ(adaptor->getBrokerLoginStatus("K1"), BROKER_LOGIN_STATUS_READY);
    EXPECT_EQ(adaptor->getBrokerLoginStatus("K2"), BROKER_LOGIN_STATUS_LOGOUT);
    EXPECT_EQ(adaptor->getBrokerLoginStatus("K3"), BROKER_LOGIN_STATUS_NONE);
    EXPECT_TRUE(isLoginStatusReady(BROKER_LOGIN_STATUS_READY));
    for (auto s : {BROKER_LOGIN_STATUS_NONE, BROKER_LOGIN_STATUS_CONNECTING, BROKER_LOGIN_STATUS_FAILED,
                   BROKER_LOGIN_STATUS_LOGOUT}) {
        EXPECT_FALSE(isLoginStatusReady(s));
    }
}

TEST_F(ServicesTest, RecordsQuestionsWithTheirArguments)
{
    HostCallRecord& record = HostCallRecord::instance();
    ZR::hasTradeTypeAuth(TRADER_TYPE_HKSTOCK);
    ZR::isBrokerTypeMatchTradeType(2, TRADER_TYPE_STOCK, ZR::BTMTT_STRICT);
    CSingletonT<LuaModuleCtrl>::instance()->checkModule({"b", "a"});
    ZR::getUserConfig()->getAccountData("K");
    CSingletonT<VQ::CUiResource>::instance()->getSize("zr_siz_view_messages_width");
    EXPECT_THAT(record.questions(),
                ElementsAre("hasTradeTypeAuth(0x80)", "isBrokerTypeMatchTradeType(2,0x1,1)",
                            "checkModule(b,a)", "getUserConfig", "getAccountData(K)",
                            "getSize(zr_siz_view_messages_width)"));
    EXPECT_EQ(record.calls().at(1).question, "isBrokerTypeMatchTradeType");
    EXPECT_EQ(record.calls().at(1).argument, "2,0x1,1");

    record.setEnabled(false);
    ZR::getUserConfig()->isPemvaro();
    EXPECT_EQ(record.calls().size(), 6);
    record.setEnabled(true);
    record.clear();
    EXPECT_TRUE(record.calls().isEmpty());
}

TEST_F(ServicesTest, SmallServices)
{
    VQ::CUiResource* resources = CSingletonT<VQ::CUiResource>::instance();
    EXPECT_EQ(resources->getSize("zr_siz_view_messages_width"), 96);
    EXPECT_EQ(resources->getSize("zr_siz_view_messages_height"), 24);
    EXPECT_EQ(resources->getSize("zr_siz_unknown"), 0);

    EXPECT_EQ(VQ::sToQs("\xe5\x85\xa8\xe9\x83\xa8"), QString("全部"));
    EXPECT_EQ(VQ::sToQs(std::string("a\0b", 3)).size(), 3);

    CLogCenter* logs = CSingletonT<CLogCenter>::instance();
    EXPECT_TRUE(logs->logEnabled());
    logs->setLogEnabled(false);
    ProfileLoader::resetStandIn();
    EXPECT_TRUE(logs->logEnabled()) << "reset turns logging back on";
    ASSERT_TRUE(g_NNStdLogger);
    EXPECT_EQ(g_NNStdLogger->getName(), "NNStd");
}

} // namespace
