/*
 * Chooses the caption of a panel from its identifier, the current trade type and the user's
 * settings. getTitle() looks up the rule of the identifier and either returns its fixed caption or
 * runs the branch for its kind; identifiers without an applicable rule go to fallbackTitle(). The
 * order panel and the command list have functions of their own, which also weigh the user's role
 * and the scripting modules. No caption is cached here, so a change of role or settings shows at
 * the next call.
 */
#include "tradepanels/catalogue/PanelTitle.h"

#include "host/CConfig.h"
#include "host/CSingletonT.h"
#include "host/CUserConfig.h"
#include "host/CUserManager.h"
#include "host/LuaModuleCtrl.h"
#include "tradepanels/catalogue/PanelTitleFallback_p.h"
#include "tradepanels/catalogue/PanelTitleRules_p.h"

#include <initializer_list>
#include <list>
#include <string>

namespace ZR {

namespace {

using nnservice::EKoTraderType;

// Role codes of the host's users. What each role stands for is the host's;
// the captions only compare them.
enum RoleCode : int
{
    RoleCode80 = 80,
    RoleCode100 = 100,
    RoleCode101 = 101,
    RoleCode102 = 102,
    RoleCode200 = 200,
    RoleCode400 = 400,
    RoleCode500 = 500,
};

// Trade-type groups of the caption rules, in the order the rules list them.
using nnservice::TRADER_TYPE_0X2000000;
using nnservice::TRADER_TYPE_0X20000000;
using nnservice::TRADER_TYPE_0X800;
using nnservice::TRADER_TYPE_BOND_TENDER;
using nnservice::TRADER_TYPE_CREDIT;
using nnservice::TRADER_TYPE_FICC;
using nnservice::TRADER_TYPE_FUTURE;
using nnservice::TRADER_TYPE_FUTURE_OPTION;
using nnservice::TRADER_TYPE_GOLD;
using nnservice::TRADER_TYPE_HKSTOCK;
using nnservice::TRADER_TYPE_INTERBANK;
using nnservice::TRADER_TYPE_NEEQ;
using nnservice::TRADER_TYPE_OTC;
using nnservice::TRADER_TYPE_OUTER;
using nnservice::TRADER_TYPE_REFINANCING;
using nnservice::TRADER_TYPE_SKSTOCK;
using nnservice::TRADER_TYPE_STOCK;
using nnservice::TRADER_TYPE_STOCK_OPTION;

// Trade types whose instruments are contracts (the watch list's caption).
constexpr std::initializer_list<int> kContractWatchTypes = {TRADER_TYPE_FUTURE, TRADER_TYPE_GOLD,
                                                            TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_OUTER,
                                                            TRADER_TYPE_FUTURE_OPTION};
// The same for the instrument list, which adds OTC and 0x800.
constexpr std::initializer_list<int> kContractListTypes = {
    TRADER_TYPE_FUTURE,        TRADER_TYPE_GOLD, TRADER_TYPE_STOCK_OPTION, TRADER_TYPE_OUTER,
    TRADER_TYPE_FUTURE_OPTION, TRADER_TYPE_OTC,  TRADER_TYPE_0X800};
// Trade types whose instruments are stocks.
constexpr std::initializer_list<int> kStockTypes = {
    TRADER_TYPE_STOCK, TRADER_TYPE_CREDIT,      TRADER_TYPE_HKSTOCK,   TRADER_TYPE_SKSTOCK,
    TRADER_TYPE_NEEQ,  TRADER_TYPE_REFINANCING, TRADER_TYPE_0X20000000};
// Trade types whose instruments are bonds.
constexpr std::initializer_list<int> kBondTypes = {TRADER_TYPE_INTERBANK, TRADER_TYPE_0X2000000,
                                                   TRADER_TYPE_FICC, TRADER_TYPE_BOND_TENDER};
// Roles that give orders in the order panel's caption ("cmd" also counts 102).
constexpr std::initializer_list<int> kOrderingRoles = {RoleCode100, RoleCode500, RoleCode400, RoleCode80,
                                                       RoleCode101};

// Compares for equality and does not test flags: a type that combines several bits matches only if
// that very combination is listed. With the list {0x1, 0x8}, the value 0x9 gives false.
bool isOneOf(int value, std::initializer_list<int> values)
{
    for (int candidate : values) {
        if (value == candidate) {
            return true;
        }
    }
    return false;
}

bool hasOrderModules()
{
    // Only the list of names is kept between calls; the module check itself runs each time.
    static const std::list<std::string> modules{"mdl_order", "mdl_order_pb_display"};
    return CSingletonT<LuaModuleCtrl>::instance()->checkModule(modules);
}

// The first condition that applies decides: portfolio revolving, then absent order modules, then
// the role. A user with role 100 therefore reads "投资建议" only when the modules are present and
// portfolio revolving is off.
QString commandListTitle()
{
    if (getUserConfig()->isPortfolioRevolving()) {
        return QStringLiteral("下单记录");
    }
    if (!hasOrderModules()) {
        return QStringLiteral("指令列表");
    }
    switch (getUserConfig()->getRoleCode()) {
    case RoleCode100:
        return QStringLiteral("投资建议");
    case RoleCode101:
    case RoleCode102:
    case RoleCode200:
        return QStringLiteral("投资决策");
    case RoleCode80:
    case RoleCode400:
    case RoleCode500:
        return QStringLiteral("风险决策");
    default:
        // Roles without a case read the same caption as users without the order modules.
        return QStringLiteral("指令列表");
    }
}

} // namespace

// The result depends on the host's user and configuration as well as on the arguments, so the same
// pair may give another caption later.
QString getTitle(const QString& id, EKoTraderType type)
{
    // Asked for every identifier, before anything else.
    const bool pemvaro = getUserConfig()->isPemvaro();

    const detail::TitleRule* found = detail::findTitleRule(id);
    if (!found) {
        // This is the way for identifiers of the form "kind|number". One that has no bar, or more
        // than one, gets an empty caption.
        return detail::fallbackTitle(id, type, pemvaro);
    }

    const detail::TitleRule& rule = *found;
    switch (rule.kind) {
    case detail::TitleRule::Fixed:
        return rule.caption;
    case detail::TitleRule::OnlyWhen:
        // The type must equal one of the first whenCount entries. For "mts" these are 0x1, 0x8 and
        // 0x800000, so type 0x8 gives its caption, while 0x9 matches none and goes on to the
        // fallback.
        for (int i = 0; i < rule.whenCount; ++i) {
            if (type == rule.when[i]) {
                return rule.caption;
            }
        }
        // The identifiers of these rows hold no bar, so the fallback gives them an empty caption:
        // the panel has no title under other trade types.
        return detail::fallbackTitle(id, type, pemvaro);
    case detail::TitleRule::Act:
        return type == nnservice::TRADER_TYPE_QUICK && pemvaro ? QStringLiteral("综合查询")
                                                               : QStringLiteral("账号资金");
    case detail::TitleRule::Opt:
        return getOptPanelName(type);
    case detail::TitleRule::Pst:
        // Asked before the type is looked at, so for such a client the caption is the same under
        // every trade type.
        if (getConfig()->isLornClient()) {
            return QStringLiteral("现有持仓");
        }
        return type == nnservice::TRADER_TYPE_0X2000000 ? QStringLiteral("交易所持仓")
                                                        : QStringLiteral("当日持仓");
    case detail::TitleRule::Qte:
        // Here OTC and 0x800 are not in the contract list, nor are they stocks, so both end at
        // "自选代码"; the "itm" branch below calls them contracts.
        if (isOneOf(type, kContractWatchTypes)) {
            return QStringLiteral("自选合约");
        }
        if (isOneOf(type, kStockTypes)) {
            return QStringLiteral("自选股");
        }
        return QStringLiteral("自选代码");
    case detail::TitleRule::Itm:
        if (isOneOf(type, kContractListTypes)) {
            return QStringLiteral("合约列表");
        }
        if (isOneOf(type, kStockTypes)) {
            return QStringLiteral("股票列表");
        }
        // Only this list tells bonds apart; the watch list above gives bond types its general
        // caption.
        if (isOneOf(type, kBondTypes)) {
            return QStringLiteral("债券列表");
        }
        return QStringLiteral("代码列表");
    case detail::TitleRule::Nbkt:
        return type == nnservice::TRADER_TYPE_SET_C5DFF ? QStringLiteral("任务列表")
                                                        : QStringLiteral("组合任务");
    case detail::TitleRule::Cmd:
        return commandListTitle();
    case detail::TitleRule::Fdf:
        return type == nnservice::TRADER_TYPE_0X800 ? QStringLiteral("划拨流水")
                                                    : QStringLiteral("资金股份流水");
    }
    // Reached only by a kind that has no case above, since each case returns. A new kind needs its
    // branch here, or its panels get an empty caption.
    return QString();
}

// Tests run from the strongest condition to the weakest: quick trading, then the order modules,
// then the outer type, the role and last the trading right.
QString getOptPanelName(EKoTraderType type)
{
    if (type == nnservice::TRADER_TYPE_QUICK) {
        return QStringLiteral("指令执行");
    }
    if (hasOrderModules()) {
        // Once the modules are present this switch always returns, so neither the outer type nor
        // the trading right counts any more. Role 102 falls to the default here, although
        // commandListTitle() groups it with 101 and 200.
        switch (getUserConfig()->getRoleCode()) {
        case RoleCode80:
        case RoleCode400:
        case RoleCode500:
            return QStringLiteral("下达风险决策");
        case RoleCode100:
            return QStringLiteral("下达投资建议");
        case RoleCode101:
            return QStringLiteral("下达投资决策");
        case RoleCode200:
            return QStringLiteral("执行投资决策");
        default:
            return QStringLiteral("下单面板");
        }
    }
    if (type == nnservice::TRADER_TYPE_OUTER) {
        return QStringLiteral("指令下达");
    }
    // Unlike "cmd", role 102 is not among the roles that give orders here.
    if (isOneOf(CSingletonT<CUserManager>::instance()->getUserConfig()->getRoleCode(), kOrderingRoles)) {
        return QStringLiteral("指令下达");
    }
    // Lets a user whose role is not listed still read the ordering caption: role 102 with the
    // trading right gets "指令下达", without it "下单面板".
    if (getUserConfig()->hasTraderTradingAuth()) {
        return QStringLiteral("指令下达");
    }
    return QStringLiteral("下单面板");
}

} // namespace ZR
