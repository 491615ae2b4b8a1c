// The stand-in's user configuration, environment, rights and logging,
// answering from the installed profile.
#include "host/CConfig.h"
#include "host/CEnv.h"
#include "host/CLogCenter.h"
#include "host/CUserConfig.h"
#include "host/CUserManager.h"
#include "host/EBrokerLoginStatus.h"
#include "host/IVelmarAdaptor.h"
#include "host/LuaModuleCtrl.h"
#include "host/NNStdLogger.h"
#include "host/StringConvert.h"
#include "host/TradeTypeRights.h"
#include "host/standin/StandIn_p.h"

#include <QStringList>

#include <utility>

using tradehost::detail::hex;
using tradehost::detail::installedProfile;
using tradehost::detail::recordCall;

// Set during static initialisation, so static objects in other source files may be constructed
// before it and must not log through it.
log4cxx::LoggerPtr g_NNStdLogger = log4cxx::Logger::getLogger("NNStd");

// --- logging switch ---------------------------------------------------------

CLogCenter::CLogCenter() : m_enabled(true) {}
CLogCenter::~CLogCenter() = default;

bool CLogCenter::logEnabled() const
{
    return m_enabled;
}

void CLogCenter::setLogEnabled(bool enabled)
{
    m_enabled = enabled;
}

template <> CLogCenter* CSingletonT<CLogCenter>::instance()
{
    // Built on the first call and shared from then on; the language runs this initialisation once
    // even if several threads arrive together.
    static CLogCenter center;
    return &center;
}

// --- scripting modules ------------------------------------------------------

LuaModuleCtrl::LuaModuleCtrl() = default;
LuaModuleCtrl::~LuaModuleCtrl() = default;

// True if the installed profile lists every requested module, so an empty request gives true. With
// "a" alone installed, a request for "a" and "b" is recorded as "a,b" and fails at "b".
bool LuaModuleCtrl::checkModule(const std::list<std::string>& modules)
{
    QStringList names;
    for (const std::string& module : modules) {
        names.append(QString::fromStdString(module));
    }
    recordCall("checkModule", [&] { return names.join(QLatin1Char(',')); });
    const QStringList& present = installedProfile().modules;
    // as_const keeps the range-for from calling the non-const begin(), which could detach the
    // implicitly shared list and copy it.
    for (const QString& name : std::as_const(names)) {
        if (!present.contains(name)) {
            return false;
        }
    }
    return true;
}

template <> LuaModuleCtrl* CSingletonT<LuaModuleCtrl>::instance()
{
    static LuaModuleCtrl ctrl;
    return &ctrl;
}

namespace VQ {

QString sToQs(const std::string& s)
{
    // Passing the length keeps text after an embedded NUL, which a plain char pointer would cut
    // off. The size must fit in an int.
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace VQ

namespace nnservice {

bool isLoginStatusReady(EBROKER_LOGIN_STATUS status)
{
    // An exact comparison: each status other than ready, intermediate ones included, gives false.
    return status == BROKER_LOGIN_STATUS_READY;
}

} // namespace nnservice

namespace ZR {

// --- trade types and broker types -------------------------------------------

namespace {

// Looks up the whole value, not its bits. Each listed case has a single bit set, so 0x2 gives
// BROKER_TYPE_FUTURE, while the combination 0x3 matches no case and gives BROKER_TYPE_UNKNOWN.
int brokerTypeOf(nnservice::EKoTraderType type)
{
    switch (static_cast<unsigned>(type)) {
    case 0x2:
    case 0x400:
    case 0x800:
        return nnservice::BROKER_TYPE_FUTURE;
    case 0x1:
    case 0x100:
    case 0x1000:
    case 0x20000:
    case 0x800000:
    case 0x10000000:
    case 0x20000000:
        return nnservice::BROKER_TYPE_STOCK;
    case 0x8:
    case 0x400000:
        return nnservice::BROKER_TYPE_CREDIT;
    case 0x20:
        return nnservice::BROKER_TYPE_STOCK_OPTION;
    case 0x10:
        return nnservice::BROKER_TYPE_GOLD;
    case 0x40:
        return nnservice::BROKER_TYPE_OUTER;
    case 0x80:
    case 0x4000:
        return nnservice::BROKER_TYPE_HKSTOCK;
    case 0x200:
    case 0x8000:
    case 0x100000:
    case 0x2000000:
    case 0x4000000:
    case 0x8000000:
        return nnservice::BROKER_TYPE_BOND;
    case 0x10000:
    case 0x80000:
    case 0x200000:
        return nnservice::BROKER_TYPE_PRODUCT;
    default:
        return nnservice::BROKER_TYPE_UNKNOWN;
    }
}

// Accepts 1 to 7, 10 and 1002; the gaps count, so 0, 8 and 9 are refused.
bool isKnownBrokerType(int brokerType)
{
    switch (brokerType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 1002:
        return true;
    default:
        return false;
    }
}

} // namespace

int getBrokerTypeByTraderType(nnservice::EKoTraderType type)
{
    // Recording is done here and not in brokerTypeOf, which isBrokerTypeMatchTradeType also uses;
    // that way one question from outside leaves one entry.
    recordCall("getBrokerTypeByTraderType", [&] { return hex(type); });
    return brokerTypeOf(type);
}

bool isBrokerTypeMatchTradeType(int brokerType, nnservice::EKoTraderType type,
                                EBrokerTypeMatchTradeTypeOption option)
{
    // The lambda may capture by reference because recordCall runs it, if at all, before returning.
    // Broker type 2 with trade type 0x400 is recorded as "2,0x400," followed by the option's
    // number.
    recordCall("isBrokerTypeMatchTradeType", [&] {
        return QString::number(brokerType) + QLatin1Char(',') + hex(type) + QLatin1Char(',') +
               QString::number(static_cast<int>(option));
    });
    // Without the strict option a few trade types match several broker types. These must be tested
    // before the table below, which has no case for them: 0x4 accepts broker type 7 here, but in
    // strict mode it is looked up as BROKER_TYPE_UNKNOWN.
    if (option != BTMTT_STRICT) {
        switch (static_cast<unsigned>(type)) {
        case 0xc5dff:
        case 0x1000000:
        case 0x2000:
        case 0x40000000:
            return isKnownBrokerType(brokerType);
        case 0x4:
            return brokerType == 2 || brokerType == 1 || brokerType == 3 || brokerType == 7;
        default:
            break;
        }
    }
    const int own = brokerTypeOf(type);
    // The zero test keeps a zero lookup result from matching a caller's broker type 0, which the
    // equality alone would accept.
    return own != 0 && own == brokerType;
}

bool hasTradeTypeAuth(nnservice::EKoTraderType type)
{
    recordCall("hasTradeTypeAuth", [&] { return hex(type); });
    // Rights are looked up by the complete value, so a combined trade type needs its own entry;
    // rights to its single bits do not add up to it.
    return installedProfile().tradeTypeRights.contains(static_cast<int>(type));
}

// --- deployment configuration -----------------------------------------------

CConfig::CConfig() = default;
CConfig::~CConfig() = default;

bool CConfig::isLornClient() const
{
    recordCall("isLornClient");
    return installedProfile().lornClient;
}

// Fetching this object leaves no entry in the call record, unlike getUserConfig(); the question
// asked of it does.
CConfig* getConfig()
{
    static CConfig config;
    return &config;
}

// --- user configuration -----------------------------------------------------

CUserConfig::CUserConfig() = default;
CUserConfig::~CUserConfig() = default;

const QVector<CAccountGroup>& CUserConfig::getAccountGroups(nnservice::EKOBrokerType brokerType) const
{
    recordCall("getAccountGroups", [&] { return QString::number(static_cast<int>(brokerType)); });
    // Static because the method returns a reference: a local empty vector would be gone by the
    // time the caller reads it.
    static const QVector<CAccountGroup> none;
    const auto& groups = installedProfile().accountGroups;
    const auto it = groups.constFind(static_cast<int>(brokerType));
    // Both branches are const lvalues of the same type, so the conditional yields a reference and
    // no temporary. The result points into the profile's container, so don't keep it across the
    // installation of another profile.
    return it == groups.constEnd() ? none : it.value();
}

const QMap<int, CAccountProductGroup>& CUserConfig::getAccountProductGroups() const
{
    recordCall("getAccountProductGroups");
    // Refers to a member of the one profile object, so the address stays good after a new profile
    // is installed, but the contents change.
    return installedProfile().productGroups;
}

boost::shared_ptr<CAccount> CUserConfig::getAccountData(const QString& key) const
{
    recordCall("getAccountData", [&] { return key; });
    return tradehost::detail::accountByKey(key);
}

QVector<boost::shared_ptr<CAccount>> CUserConfig::getAccountDatas() const
{
    recordCall("getAccountDatas");
    // The caller gets its own vector, yet the pointers in it lead to the profile's accounts, so a
    // change made through one is visible to later callers.
    return installedProfile().accounts;
}

boost::shared_ptr<nnservice::CProduct> CUserConfig::getProductByID(int productId) const
{
    recordCall("getProductByID", [&] { return QString::number(productId); });
    return tradehost::detail::productById(productId);
}

QVector<boost::shared_ptr<nnservice::CProduct>> CUserConfig::getAllProducts() const
{
    recordCall("getAllProducts");
    return installedProfile().products;
}

bool CUserConfig::hasTraderApproveOnly() const
{
    recordCall("hasTraderApproveOnly");
    return installedProfile().traderApproveOnly;
}

bool CUserConfig::hasTraderTradingAuth() const
{
    recordCall("hasTraderTradingAuth");
    return installedProfile().traderTradingAuth;
}

bool CUserConfig::isPortfolioRevolving() const
{
    recordCall("isPortfolioRevolving");
    return installedProfile().portfolioRevolving;
}

bool CUserConfig::isPemvaro() const
{
    recordCall("isPemvaro");
    return installedProfile().pemvaro;
}

int CUserConfig::getRoleCode() const
{
    recordCall("getRoleCode");
    return installedProfile().roleCode;
}

namespace {

// The single object behind both getUserConfig() and CUserManager::getUserConfig(), so the two
// return the same address. It records nothing itself; each accessor does so under its own name.
CUserConfig& userConfig()
{
    static CUserConfig config;
    return config;
}

// Online, login states from the installed profile.
class StandInVelmarAdaptor final : public IVelmarAdaptor
{
public:
    // Needed because the macro below declares constructors, which stops the compiler from
    // supplying a default one.
    StandInVelmarAdaptor() = default;
    Q_DISABLE_COPY_MOVE(StandInVelmarAdaptor)

    bool isOnline() const override
    {
        recordCall("isOnline");
        // Constant, so a profile cannot make the host look offline; it varies the login state of
        // single accounts instead.
        return true;
    }

    nnservice::EBROKER_LOGIN_STATUS getBrokerLoginStatus(const std::string& accountKey) override
    {
        // Converted before the recording, since the lookup needs the QString even when recording
        // is off.
        const QString key = QString::fromStdString(accountKey);
        recordCall("getBrokerLoginStatus", [&] { return key; });
        return tradehost::detail::loginState(key);
    }
};

} // namespace

CUserConfig* getUserConfig()
{
    recordCall("getUserConfig");
    return &userConfig();
}

CUserManager::CUserManager() = default;
CUserManager::~CUserManager() = default;

CUserConfig* CUserManager::getUserConfig() const
{
    // The qualified name tells this route apart from the free function in the call record.
    recordCall("CUserManager::getUserConfig");
    return &userConfig();
}

IVelmarAdaptor::~IVelmarAdaptor() = default;

CEnv::CEnv() = default;
CEnv::~CEnv() = default;

IVelmarAdaptor* CEnv::getVelmarAdaptor() const
{
    recordCall("getVelmarAdaptor");
    // One adaptor serves each CEnv object and lives until the program ends; callers must not
    // delete it.
    static StandInVelmarAdaptor adaptor;
    return &adaptor;
}

} // namespace ZR

template <> ZR::CUserManager* CSingletonT<ZR::CUserManager>::instance()
{
    static ZR::CUserManager manager;
    return &manager;
}

template <> ZR::CEnv* CSingletonT<ZR::CEnv>::instance()
{
    static ZR::CEnv env;
    return &env;
}
