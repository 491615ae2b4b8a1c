/*
 * Checks the captions that getTitle and getOptPanelName give for a panel identifier, a trade type
 * and a user profile. Table rows go through expectCaptions, which installs the row's profile
 * before it asks for the title, and two further tables vary the user's role and modules. The last
 * tests ignore the captions and compare the recorded host questions, in order, so an added,
 * dropped or moved question fails even if the caption stays right. They rely on the record being
 * empty at the start of a step, through either a newly installed profile or an explicit clear.
 */
#include "CatalogueTestSupport.h"

#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <gtest/gtest.h>

namespace {

using cataloguetest::hostQuestions;
using cataloguetest::useProfile;

// One question to getTitle and its expected answer. The profile is a bare pointer, which suits the
// string literals used in these tables; a profile put together at run time needs the owning string
// of RoleCase.
struct TitleCase
{
    const char* id;
    int type;
    const char* profile; // JSON for the stand-in user
    // An empty caption is a real expectation, not a row to skip.
    const char* caption; // UTF-8
};

const char* const kNone = "{}";
// With this flag "act" changes its caption under 0x1000000 but not under 0x1, so flag and trade
// type have to hold together.
const char* const kPemvaro = R"({"pemvaro": true})";
const char* const kLorn = R"({"lornClient": true})";

// Every conditional row, both sides of its condition, and a sample of the
// rows without one.
const TitleCase kRows[] = {
    {"act", 0x1000000, kPemvaro, "综合查询"},
    {"act", 0x1000000, kNone, "账号资金"},
    {"act", 0x1, kPemvaro, "账号资金"},
    {"dal", 0x1, kNone, "当日成交"},
    {"msg", 0x2, kNone, "消息提示"},
    {"opt", 0x1000000, kNone, "指令执行"},
    {"fopt", 0x1, kNone, "指令执行"},
    {"odr", 0x1000000, kNone, "当日委托"},
    {"pst", 0x2000000, kLorn, "现有持仓"},
    {"pst", 0x2000000, kNone, "交易所持仓"},
    {"pst", 0x1, kNone, "当日持仓"},
    {"qte", 0x2, kNone, "自选合约"},
    {"qte", 0x400, kNone, "自选合约"},
    {"qte", 0x1, kNone, "自选股"},
    {"qte", 0x20000000, kNone, "自选股"},
    {"qte", 0x200, kNone, "自选代码"},
    {"qte", 0xc5dff, kNone, "自选代码"},
    {"ntsk", 0x1, kNone, "任务列表"},
    {"itm", 0x800, kNone, "合约列表"},
    {"itm", 0x200, kNone, "合约列表"},
    {"itm", 0x400000, kNone, "股票列表"},
    {"itm", 0x8000000, kNone, "债券列表"},
    {"itm", 0x2000000, kNone, "债券列表"},
    {"itm", 0x1000000, kNone, "代码列表"},
    {"bsk", 0x4, kNone, "篮子管理"},
    {"nbkt", 0xc5dff, kNone, "任务列表"},
    {"nbkt", 0x4, kNone, "组合任务"},
    {"mts", 0x800000, kNone, "银证转账"},
    {"mts", 0x2, kNone, ""},
    {"ms", 0x8, kNone, "转账流水"},
    {"ms", 0x2, kNone, ""},
    {"fdf", 0x800, kNone, "划拨流水"},
    {"fdf", 0x1, kNone, "资金股份流水"},
    {"chq", 0x8, kNone, "头寸查询"},
    {"chq", 0xc5dff, kNone, "头寸查询"},
    {"chq", 0x1, kNone, ""},
    {"ff", 0x1, kNone, "划拨流水"},
    {"ff", 0x2, kNone, ""},
    {"st", 0x8, kNone, "股份划拨"},
    {"st", 0x4, kNone, ""},
    {"ficcincash", 0x100000, kNone, "上海固收交易"},
    {"ficcincash", 0x1000000, kNone, ""},
    {"ficcszconfirm", 0x100000, kNone, "深圳回购确认申报"},
    {"ficcpurchase", 0x1, kNone, ""},
    {"ficcshcash", 0x1, kNone, "上海债券交易"},
    {"hdg", 0x2, kNone, "期货套利"},
    {"quograph", 0x1, kNone, "行情图形"},
    {"etfcmpstk", 0x1000, kNone, "ETF成分股查询"},
    {"pricet", 0x20, kNone, "T型报价板"},
    {"tpst", 0x2000000, kNone, "债券持仓"},
    {"ficcrtgs", 0x1, kNone, "RTGS清算信息"},
    {"t0strategy", 0x4, kNone, "日内算法"},
    // In the catalogue but without a caption.
    {"otcapr", 0x200, kNone, ""},
    {"", 0x1, kNone, ""},
    {"ACT", 0x1, kNone, ""},
};

// "kind|type" identifiers that match no row.
const TitleCase kFallBack[] = {
    {"x|1", 0x1, kNone, "股票"},
    {"x|8", 0x1000000, kNone, "信用"},
    {"x|16", 0x1000000, kNone, "黄金"},
    {"|1", 0x1, kNone, "股票"},
    {"x|1abc", 0x1, kNone, "股票"},
    {"x|00000000000000000001", 0x1, kNone, "股票"},
    {"x|32768", 0x1000000, kNone, "银行间交易"},
    {"x|32768", 0x1, kNone, "银行间"},
    {"ficcincash|1048576", 0x1000000, kPemvaro, "上交所固收平台"},
    {"ficcincash|1048576", 0x1000000, kNone, "固收平台"},
    {"ficcshcash|1048576", 0x1000000, kPemvaro, "上海债券交易(原上交所大宗交易)"},
    {"ficcshcash|1048576", 0x1000000, kNone, "上海债券交易"},
    {"ficcszcash|1048576", 0x1000000, kPemvaro, "深圳债券交易(原深交所大宗交易)"},
    {"ficcszcash|1048576", 0x1000000, kNone, "深圳债券交易"},
    {"ficcbjcash|1048576", 0x1000000, kPemvaro, "北京债券交易"},
    {"x|1048576", 0x1000000, kNone, "固收平台"},
    {"x|1048576", 0x1, kNone, "固收业务"},
    {"odr|16777216", 0x1000000, kNone, "撤销委托"},
    {"cmd|16777216", 0x1000000, kNone, "撤销指令"},
    {"act|16777216", 0x1000000, kNone, "产品信息"},
    {"pst|16777216", 0x1000000, kNone, "快捷交易"},
    {"odr|16777216", 0x1, kNone, "快捷交易"},
    {"x|1073741824", 0x1000000, kNone, "交易资金划转"},
    {"x|1073741824", 0x1, kNone, "转账录入"},
    // Numbers that name no trade type.
    {"x|0", 0x1, kNone, ""},
    {"x|", 0x1, kNone, ""},
    {"x|abc", 0x1, kNone, ""},
    {"x|2048", 0x1, kNone, ""},
    {"x|65536", 0x1, kNone, ""},
    {"x|3", 0x1, kNone, ""},
    {"x|810495", 0x1, kNone, ""},
    {"x|2147483647", 0x1000000, kNone, ""},
    // A sign or a space is not a digit.
    {"x|-1", 0x1, kNone, ""},
    {"x|+1", 0x1, kNone, ""},
    {"x| 1", 0x1, kNone, ""},
    // Digits beyond int name nothing, whatever their low bits would be.
    {"x|99999999999", 0x1, kNone, ""},
    {"x|2147483648", 0x1000000, kNone, ""},
    {"x|4294967297", 0x1, kNone, ""},
    {"odr|4311744512", 0x1000000, kNone, ""},
    // Not exactly two parts.
    {"a|b|1", 0x1, kNone, ""},
    {"x|1|", 0x1, kNone, ""},
    {"x", 0x1, kNone, ""},
};

// Members without their braces, so that more can be appended after a comma before profile() closes
// the object.
const char* const kModules = R"("modules": ["mdl_order", "mdl_order_pb_display"])";

// Wraps comma-separated members into a JSON object: "\"roleCode\": 100" becomes {"roleCode": 100}.
// Callers may pass c_str() of a temporary, because the text is copied into the result before that
// temporary dies.
std::string profile(const char* extra)
{
    return std::string("{") + extra + "}";
}

struct RoleCase
{
    // Owns its text, since profile() returns a temporary that a pointer would outlive.
    std::string profile;
    int type;
    const char* caption;
};

// Runs the half-open range from begin to end. A mismatch does not stop the loop, and the trace
// names the row by identifier, trade type and profile.
void expectCaptions(const TitleCase* begin, const TitleCase* end)
{
    for (const TitleCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->id) + " under " + std::to_string(c->type) + " with " + c->profile);
        // Installed anew for each row, so no flag carries over from the row before.
        useProfile(c->profile);
        // The captions are narrow literals decoded as UTF-8, so the compiler must keep their bytes
        // as UTF-8. The identifiers are plain ASCII, for which fromLatin1 is enough.
        EXPECT_EQ(ZR::getTitle(QString::fromLatin1(c->id), nnservice::EKoTraderType(c->type)),
                  QString::fromUtf8(c->caption));
    }
}

class PanelTitle : public cataloguetest::StandInTest
{};

// An empty result has two sources here. "mts" has a caption under 0x800000 but none under 0x2, and
// "ACT" matches no row at all because letter case counts. A caller cannot tell the two apart from
// the result.
TEST_F(PanelTitle, Rows)
{
    expectCaptions(std::begin(kRows), std::end(kRows));
}

// The number after the bar picks the caption, and the trade type passed in can refine it:
// "x|32768" reads differently under 0x1000000 and 0x1. Reading stops at the first non-digit, so
// "x|1abc" counts as 1, and leading zeros do no harm. Overflow must not wrap: 4294967297 is 2^32 +
// 1 and would turn into 1 if cut to 32 bits, just as 4311744512 would turn into 16777216.
TEST_F(PanelTitle, FallBackForKindAndTradeType)
{
    expectCaptions(std::begin(kFallBack), std::end(kFallBack));
}

// The cases fix an order of precedence. Portfolio revolving wins over role 100 even when both
// modules are there. After that both modules are needed, since either one alone gives the same
// caption as none. Only then does the role count: 100 has a caption of its own, 101, 102 and 200
// share one, 80, 400 and 500 share another, and role 0 falls back to the plain list caption.
TEST_F(PanelTitle, CommandListByRole)
{
    const RoleCase cases[] = {
        {profile(
             R"("portfolioRevolving": true, "roleCode": 100, "modules": ["mdl_order", "mdl_order_pb_display"])"),
         0x1, "下单记录"},
        {profile(R"("roleCode": 100)"), 0x1, "指令列表"},
        {profile(R"("roleCode": 100, "modules": ["mdl_order"])"), 0x1, "指令列表"},
        {profile(R"("roleCode": 100, "modules": ["mdl_order_pb_display"])"), 0x1, "指令列表"},
        {profile((std::string(kModules) + R"(, "roleCode": 100)").c_str()), 0x1, "投资建议"},
        {profile((std::string(kModules) + R"(, "roleCode": 101)").c_str()), 0x1, "投资决策"},
        {profile((std::string(kModules) + R"(, "roleCode": 102)").c_str()), 0x1, "投资决策"},
        {profile((std::string(kModules) + R"(, "roleCode": 200)").c_str()), 0x1, "投资决策"},
        {profile((std::string(kModules) + R"(, "roleCode": 80)").c_str()), 0x1, "风险决策"},
        {profile((std::string(kModules) + R"(, "roleCode": 400)").c_str()), 0x1, "风险决策"},
        {profile((std::string(kModules) + R"(, "roleCode": 500)").c_str()), 0x1, "风险决策"},
        {profile((std::string(kModules) + R"(, "roleCode": 0)").c_str()), 0x1, "指令列表"},
        {profile((std::string(kModules) + R"(, "roleCode": 300)").c_str()), 0x1000000, "指令列表"},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.profile);
        useProfile(c.profile.c_str());
        EXPECT_EQ(ZR::getTitle(QStringLiteral("cmd"), nnservice::EKoTraderType(c.type)),
                  QString::fromUtf8(c.caption));
    }
}

// The modules decide which rules apply. With them the role alone picks the caption, and role 0
// gets the general one even under 0x40 with the trading right. Without them 0x40 is enough for
// role 0, roles 80, 100, 101, 400 and 500 get that same caption, and role 102 gets it just when
// the trading right is set.
TEST_F(PanelTitle, OrderPanelName)
{
    const auto withModules = [](const char* extra) {
        return profile((std::string(kModules) + ", " + extra).c_str());
    };
    const RoleCase cases[] = {
        // Quick trading decides before anything is asked.
        {withModules(R"("roleCode": 100)"), 0x1000000, "指令执行"},
        {withModules(R"("roleCode": 80)"), 0x1, "下达风险决策"},
        {withModules(R"("roleCode": 400)"), 0x1, "下达风险决策"},
        {withModules(R"("roleCode": 500)"), 0x1, "下达风险决策"},
        {withModules(R"("roleCode": 100)"), 0x1, "下达投资建议"},
        {withModules(R"("roleCode": 101)"), 0x1, "下达投资决策"},
        {withModules(R"("roleCode": 200)"), 0x1, "执行投资决策"},
        {withModules(R"("roleCode": 102)"), 0x1, "下单面板"},
        {withModules(R"("roleCode": 0, "traderTradingAuth": true)"), 0x40, "下单面板"},
        // Without the modules.
        {profile(R"("roleCode": 0)"), 0x40, "指令下达"},
        {profile(R"("roleCode": 100)"), 0x1, "指令下达"},
        {profile(R"("roleCode": 500)"), 0x2, "指令下达"},
        {profile(R"("roleCode": 400)"), 0x1, "指令下达"},
        {profile(R"("roleCode": 80)"), 0x1, "指令下达"},
        {profile(R"("roleCode": 101)"), 0x1, "指令下达"},
        {profile(R"("roleCode": 102)"), 0x1, "下单面板"},
        {profile(R"("roleCode": 200)"), 0x1, "下单面板"},
        {profile(R"("roleCode": 102, "traderTradingAuth": true)"), 0x1, "指令下达"},
        {profile(R"("roleCode": 0)"), 0x1, "下单面板"},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.profile + " under " + std::to_string(c.type));
        useProfile(c.profile.c_str());
        const QString expected = QString::fromUtf8(c.caption);
        // The panel name and the title of "opt" must agree in each case, so a change to one has to
        // reach the other.
        EXPECT_EQ(ZR::getOptPanelName(nnservice::EKoTraderType(c.type)), expected);
        EXPECT_EQ(ZR::getTitle(QStringLiteral("opt"), nnservice::EKoTraderType(c.type)), expected);
    }
}

// Runs under the empty profile from SetUp, which matters because captions depend on the profile.
TEST_F(PanelTitle, EveryCatalogueKindButOneHasACaption)
{
    // Each kind has a caption under at least one of its own trade types;
    // "otcapr" is the one kind without.
    for (const auto& [id, info] : ZR::ITradeDockableWidget::s_dockWidgetInfo) {
        // Stops at the first of the kind's own trade types that yields a caption. "mts" thus
        // passes through 0x800000 although 0x2 gives it nothing.
        bool captioned = false;
        for (int bit = 0; bit < 31 && !captioned; ++bit) {
            const auto type = nnservice::EKoTraderType(1 << bit);
            captioned = info.m_tradeTypes.testFlag(type) && !ZR::getTitle(id, type).isEmpty();
        }
        // Works both ways: a kind that loses its last caption fails, and so does "otcapr" if it
        // gains one.
        EXPECT_EQ(captioned, id != QLatin1String("otcapr")) << id.toStdString();
    }
}

TEST_F(PanelTitle, AsksTheHostInOrder)
{
    // These two questions open each getTitle call tried here, even for "dal", whose row sets no
    // condition.
    const QString pemvaro[] = {QStringLiteral("getUserConfig"), QStringLiteral("isPemvaro")};
    const QStringList first(std::begin(pemvaro), std::end(pemvaro));

    // The returned title is dropped because the call is made for the questions it leaves in the
    // record.
    ZR::getTitle(QStringLiteral("dal"), nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(hostQuestions(), first);

    // A fall-back needs no further answer.
    tradehost::HostCallRecord::instance().clear();
    ZR::getTitle(QStringLiteral("x|1"), nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(hostQuestions(), first);

    tradehost::HostCallRecord::instance().clear();
    // The "pst" title asks one question more, whose answer picks between its captions under
    // 0x2000000.
    ZR::getTitle(QStringLiteral("pst"), nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(hostQuestions(), first + QStringList(QStringLiteral("isLornClient")));

    // Installing a profile also starts a fresh record, so the expected list holds nothing from
    // "pst". Both modules are granted and revolving is off, which lets the "cmd" rule run on to
    // the role.
    useProfile(profile((std::string(kModules) + R"(, "roleCode": 100)").c_str()).c_str());
    ZR::getTitle(QStringLiteral("cmd"), nnservice::TRADER_TYPE_STOCK);
    const QStringList commandList{QStringLiteral("getUserConfig"), QStringLiteral("isPortfolioRevolving"),
                                  QStringLiteral("checkModule(mdl_order,mdl_order_pb_display)"),
                                  QStringLiteral("getUserConfig"), QStringLiteral("getRoleCode")};
    EXPECT_EQ(hostQuestions(), first + commandList);
}

// Each step moves the point at which the name is settled, and the number of questions shows where
// that was: none for quick trading, five when the trading right is needed, three when the role is
// enough and one when the trade type is.
TEST_F(PanelTitle, OrderPanelNameAsksTheHostInOrder)
{
    const QString modules = QStringLiteral("checkModule(mdl_order,mdl_order_pb_display)");

    ZR::getOptPanelName(nnservice::TRADER_TYPE_QUICK);
    EXPECT_TRUE(hostQuestions().isEmpty());

    // Without the modules the role is read through the user manager, and
    // the trading right only when the role does not decide.
    ZR::getOptPanelName(nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(hostQuestions(), (QStringList{modules, QStringLiteral("CUserManager::getUserConfig"),
                                            QStringLiteral("getRoleCode"), QStringLiteral("getUserConfig"),
                                            QStringLiteral("hasTraderTradingAuth")}));

    // Role 101 settles the name without the modules, so the two questions about the trading right
    // disappear from the end of the list.
    useProfile(R"({"roleCode": 101})");
    ZR::getOptPanelName(nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(hostQuestions(), (QStringList{modules, QStringLiteral("CUserManager::getUserConfig"),
                                            QStringLiteral("getRoleCode")}));

    // The profile stays as it was, so the record is cleared by hand. For this trade type the
    // missing modules settle the name and role 101 is not read.
    tradehost::HostCallRecord::instance().clear();
    ZR::getOptPanelName(nnservice::TRADER_TYPE_OUTER);
    EXPECT_EQ(hostQuestions(), QStringList{modules});

    // With the modules the same trade type does read the role, and through getUserConfig rather
    // than CUserManager::getUserConfig. The two are recorded under separate names, so swapping one
    // route for the other fails here.
    useProfile(profile((std::string(kModules) + R"(, "roleCode": 101)").c_str()).c_str());
    ZR::getOptPanelName(nnservice::TRADER_TYPE_OUTER);
    EXPECT_EQ(hostQuestions(),
              (QStringList{modules, QStringLiteral("getUserConfig"), QStringLiteral("getRoleCode")}));
}

} // namespace
