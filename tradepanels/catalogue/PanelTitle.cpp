#include "tradepanels/catalogue/PanelTitle.h"

#include "host/CConfig.h"
#include "host/CSingletonT.h"
#include "host/CUserConfig.h"
#include "host/CUserManager.h"
#include "host/LuaModuleCtrl.h"
#include "tradepanels/catalogue/TradeTypeNames.h"

#include <QHash>
#include <QStringView>

#include <climits>
#include <list>
#include <string>

namespace ZR {

namespace {

using nnservice::EKoTraderType;

// How a caption is chosen once the identifier is known. Identifiers are
// unique among the rules, so dispatching on them gives the same result, and
// the same host questions, as trying the rules one after the other.
enum class Rule : unsigned char
{
    Fixed,    // always the caption
    OnlyWhen, // the caption when the trade type is one of `when`, else the fall-back
    Act,
    Opt,
    Pst,
    Qte,
    Itm,
    Nbkt,
    Cmd,
    Fdf,
};

struct RawRule
{
    const char* id;
    Rule rule;
    const char* caption; // UTF-8; null for the rules that choose in code
    int whenCount;
    int when[3];
};

// clang-format off
constexpr RawRule kRawRules[] = {
    {"act", Rule::Act, nullptr, 0, {}},
    {"dal", Rule::Fixed, "当日成交", 0, {}},
    {"msg", Rule::Fixed, "消息提示", 0, {}},
    {"opt", Rule::Opt, nullptr, 0, {}},
    {"fopt", Rule::Fixed, "指令执行", 0, {}},
    {"odr", Rule::Fixed, "当日委托", 0, {}},
    {"pst", Rule::Pst, nullptr, 0, {}},
    {"qte", Rule::Qte, nullptr, 0, {}},
    {"ntsk", Rule::Fixed, "任务列表", 0, {}},
    {"itm", Rule::Itm, nullptr, 0, {}},
    {"bsk", Rule::Fixed, "篮子管理", 0, {}},
    {"nbkt", Rule::Nbkt, nullptr, 0, {}},
    {"cmd", Rule::Cmd, nullptr, 0, {}},
    {"mts", Rule::OnlyWhen, "银证转账", 3, {0x1, 0x8, 0x800000}},
    {"ms", Rule::OnlyWhen, "转账流水", 3, {0x1, 0x8, 0x800000}},
    {"hdg", Rule::Fixed, "期货套利", 0, {}},
    {"bpa", Rule::Fixed, "调仓自由交易", 0, {}},
    {"cpt", Rule::Fixed, "负债合约", 0, {}},
    {"sbj", Rule::Fixed, "标的担保", 0, {}},
    {"eam", Rule::Fixed, "融券可融数量", 0, {}},
    {"trc", Rule::Fixed, "划转纪录", 0, {}},
    {"dbt", Rule::Fixed, "负债资产", 0, {}},
    {"ibdd", Rule::Fixed, "下行成交", 0, {}},
    {"ast", Rule::Fixed, "产品信息", 0, {}},
    {"prodast", Rule::Fixed, "资产分析", 0, {}},
    {"pld", Rule::Fixed, "质押明细", 0, {}},
    {"fdf", Rule::Fdf, nullptr, 0, {}},
    {"opc", Rule::Fixed, "标的持仓", 0, {}},
    {"odmc", Rule::Fixed, "证券持仓", 0, {}},
    {"prt", Rule::Fixed, "汇率查询", 0, {}},
    {"stlm", Rule::Fixed, "组合费明细", 0, {}},
    {"blacklist", Rule::Fixed, "黑名单管理", 0, {}},
    {"sgngrp", Rule::Fixed, "信号组", 0, {}},
    {"ndl", Rule::Fixed, "场外成交", 0, {}},
    {"npn", Rule::Fixed, "场外持仓", 0, {}},
    {"bpn", Rule::Fixed, "债券持仓", 0, {}},
    {"bdl", Rule::Fixed, "债券成交", 0, {}},
    {"storage", Rule::Fixed, "库存信息", 0, {}},
    {"fee", Rule::Fixed, "股票费率", 0, {}},
    {"pricet", Rule::Fixed, "T型报价板", 0, {}},
    {"ops", Rule::Fixed, "策略交易", 0, {}},
    {"opst", Rule::Fixed, "期权策略", 0, {}},
    {"opsp", Rule::Fixed, "组合保证金持仓", 0, {}},
    {"quograph", Rule::Fixed, "行情图形", 0, {}},
    {"pfpst", Rule::Fixed, "回转持仓", 0, {}},
    {"pfpublicstock", Rule::Fixed, "公共券池", 0, {}},
    {"pfresstock", Rule::Fixed, "券池", 0, {}},
    {"etfhdg", Rule::Fixed, "自动套利", 0, {}},
    {"etfcmpstk", Rule::Fixed, "ETF成分股查询", 0, {}},
    {"pomo", Rule::Fixed, "仓位监控违规详情", 0, {}},
    {"chq", Rule::OnlyWhen, "头寸查询", 2, {0x8, 0xc5dff}},
    {"cad", Rule::Fixed, "信用资产明细", 0, {}},
    {"ntvt", Rule::Fixed, "网络投票", 0, {}},
    {"lmtoc", Rule::Fixed, "证券出借合约", 0, {}},
    {"rnsl", Rule::Fixed, "预约流水", 0, {}},
    {"pfcurpst", Rule::Fixed, "当前仓位", 0, {}},
    {"nsp", Rule::Fixed, "新股申购", 0, {}},
    {"crdact", Rule::Fixed, "信用综合信息", 0, {}},
    {"ff", Rule::OnlyWhen, "划拨流水", 2, {0x1, 0x8}},
    {"st", Rule::OnlyWhen, "股份划拨", 2, {0x1, 0x8}},
    {"mmhg", Rule::Fixed, "多腿套利", 0, {}},
    {"rtp", Rule::Fixed, "利率互换持仓", 0, {}},
    {"rtd", Rule::Fixed, "利率互换成交", 0, {}},
    {"tdal", Rule::Fixed, "转托管成交", 0, {}},
    {"tpst", Rule::Fixed, "债券持仓", 0, {}},
    {"otcbpn", Rule::Fixed, "存单列表", 0, {}},
    {"otcdct", Rule::Fixed, "合同信息", 0, {}},
    {"rto", Rule::Fixed, "利率互换委托", 0, {}},
    {"ibodr", Rule::Fixed, "债券委托", 0, {}},
    {"otcoi", Rule::Fixed, "场外委托", 0, {}},
    {"oii", Rule::Fixed, "证券列表", 0, {}},
    {"oid", Rule::Fixed, "网下申购成交", 0, {}},
    {"oip", Rule::Fixed, "网下申购持仓", 0, {}},
    {"oipr", Rule::Fixed, "新股询价结果", 0, {}},
    {"oir", Rule::Fixed, "询价指令下达", 0, {}},
    {"oirp", Rule::Fixed, "申购指令下达", 0, {}},
    {"btdrd", Rule::Fixed, "投标记录", 0, {}},
    {"btdqy", Rule::Fixed, "中标查询", 0, {}},
    {"btdallo", Rule::Fixed, "中标分配", 0, {}},
    {"btdexec", Rule::Fixed, "执行投标", 0, {}},
    {"ficcincash", Rule::OnlyWhen, "上海固收交易", 1, {0x100000}},
    {"ficcshagree", Rule::OnlyWhen, "上海协议回购", 1, {0x100000}},
    {"ficcszagree", Rule::OnlyWhen, "深圳协议回购", 1, {0x100000}},
    {"ficcpledgerepo", Rule::OnlyWhen, "通用质押式回购", 1, {0x100000}},
    {"ficcconvertresale", Rule::OnlyWhen, "转股回售", 1, {0x100000}},
    {"ficcpledge", Rule::OnlyWhen, "通用质押出入库", 1, {0x100000}},
    {"ficcpurchase", Rule::OnlyWhen, "报价回购", 1, {0x100000}},
    {"ficcshconfirm", Rule::OnlyWhen, "上海回购确认申报", 1, {0x100000}},
    {"ficcszconfirm", Rule::OnlyWhen, "深圳回购确认申报", 1, {0x100000}},
    {"gridorder", Rule::Fixed, "网格下单", 0, {}},
    {"positionreduction", Rule::Fixed, "股份减持信息", 0, {}},
    {"btr", Rule::Fixed, "深交所上交所大宗", 0, {}},
    {"sls", Rule::Fixed, "单笔约券", 0, {}},
    {"slc", Rule::Fixed, "组合约券", 0, {}},
    {"slbm", Rule::Fixed, "批量约券管理", 0, {}},
    {"slbt", Rule::Fixed, "批量约券", 0, {}},
    {"ficcshcash", Rule::Fixed, "上海债券交易", 0, {}},
    {"ficcszcash", Rule::Fixed, "深圳债券交易", 0, {}},
    {"ficcbjcash", Rule::Fixed, "北京债券交易", 0, {}},
    {"ficcdealer", Rule::Fixed, "交易商维护", 0, {}},
    {"bif", Rule::Fixed, "债券信息", 0, {}},
    {"invest", Rule::Fixed, "投资建议", 0, {}},
    {"elecp", Rule::Fixed, "电子盘资金", 0, {}},
    {"pfpa", Rule::Fixed, "产品账户", 0, {}},
    {"pfm", Rule::Fixed, "组合监控", 0, {}},
    {"pfmg", Rule::Fixed, "投组管理", 0, {}},
    {"pfdv", Rule::Fixed, "投组详情", 0, {}},
    {"pfpl", Rule::Fixed, "产品列表", 0, {}},
    {"gdct", Rule::Fixed, "策略控制台", 0, {}},
    {"dgop", Rule::Fixed, "数字货币指令下达", 0, {}},
    {"crdam", Rule::Fixed, "约定融券", 0, {}},
    {"crdaq", Rule::Fixed, "约券记录", 0, {}},
    {"stkkeymonitor", Rule::Fixed, "重点监控证券", 0, {}},
    {"tbm", Rule::Fixed, "T型管理", 0, {}},
    {"ficcrtgs", Rule::Fixed, "RTGS清算信息", 0, {}},
    {"t0strategy", Rule::Fixed, "日内算法", 0, {}},
};
// clang-format on

struct TitleRule
{
    Rule rule = Rule::Fixed;
    QString caption;
    int whenCount = 0;
    int when[3] = {};
};

const QHash<QString, TitleRule>& titleRules()
{
    static const QHash<QString, TitleRule> rules = [] {
        QHash<QString, TitleRule> built;
        built.reserve(int(sizeof(kRawRules) / sizeof(kRawRules[0])));
        for (const RawRule& raw : kRawRules) {
            TitleRule rule;
            rule.rule = raw.rule;
            if (raw.caption) {
                rule.caption = QString::fromUtf8(raw.caption);
            }
            rule.whenCount = raw.whenCount;
            for (int i = 0; i < raw.whenCount; ++i) {
                rule.when[i] = raw.when[i];
            }
            built.insert(QString::fromLatin1(raw.id), rule);
        }
        return built;
    }();
    return rules;
}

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
    static const std::list<std::string> modules{"mdl_order", "mdl_order_pb_display"};
    return CSingletonT<LuaModuleCtrl>::instance()->checkModule(modules);
}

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
        return QStringLiteral("指令列表");
    }
}

// The trade type written after the bar of a "kind|type" identifier: its
// leading decimal digits, 0 when it starts with anything else (a sign or a
// space is not a digit, so "x|-1" and "x|+1" read as 0). Returns false when
// the digits exceed int; such a number names no trade type.
bool readTradeTypeNumber(QStringView text, int& number)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
        value = value * 10 + (c.unicode() - '0');
        if (value > INT_MAX) {
            return false;
        }
    }
    number = int(value);
    return true;
}

QString fallbackTitle(const QString& id, EKoTraderType type, bool pemvaro)
{
    const int bar = id.indexOf(QLatin1Char('|'));
    if (bar < 0 || id.indexOf(QLatin1Char('|'), bar + 1) >= 0) {
        return QString();
    }
    int number = 0;
    if (!readTradeTypeNumber(QStringView(id).mid(bar + 1), number)) {
        return QString();
    }

    if (type == nnservice::TRADER_TYPE_QUICK) {
        const QStringView kind = QStringView(id).left(bar);
        switch (number) {
        case nnservice::TRADER_TYPE_INTERBANK:
            return QStringLiteral("银行间交易");
        case nnservice::TRADER_TYPE_FICC:
            if (kind == QLatin1String("ficcincash")) {
                return pemvaro ? QStringLiteral("上交所固收平台") : QStringLiteral("固收平台");
            }
            if (kind == QLatin1String("ficcshcash")) {
                return pemvaro ? QStringLiteral("上海债券交易(原上交所大宗交易)")
                               : QStringLiteral("上海债券交易");
            }
            if (kind == QLatin1String("ficcszcash")) {
                return pemvaro ? QStringLiteral("深圳债券交易(原深交所大宗交易)")
                               : QStringLiteral("深圳债券交易");
            }
            if (kind == QLatin1String("ficcbjcash")) {
                return QStringLiteral("北京债券交易");
            }
            return QStringLiteral("固收平台");
        case nnservice::TRADER_TYPE_QUICK:
            if (kind == QLatin1String("odr")) {
                return QStringLiteral("撤销委托");
            }
            if (kind == QLatin1String("cmd")) {
                return QStringLiteral("撤销指令");
            }
            if (kind == QLatin1String("act")) {
                return QStringLiteral("产品信息");
            }
            break;
        case nnservice::TRADER_TYPE_TRANSFER_ENTRY:
            return QStringLiteral("交易资金划转");
        default:
            break;
        }
    }
    return tradeTypeDisplayName(EKoTraderType(number));
}

} // namespace

QString getTitle(const QString& id, EKoTraderType type)
{
    // Asked for every identifier, before anything else.
    const bool pemvaro = getUserConfig()->isPemvaro();

    const auto& rules = titleRules();
    const auto it = rules.constFind(id);
    if (it == rules.constEnd()) {
        return fallbackTitle(id, type, pemvaro);
    }

    const TitleRule& rule = it.value();
    switch (rule.rule) {
    case Rule::Fixed:
        return rule.caption;
    case Rule::OnlyWhen:
        for (int i = 0; i < rule.whenCount; ++i) {
            if (type == rule.when[i]) {
                return rule.caption;
            }
        }
        return fallbackTitle(id, type, pemvaro);
    case Rule::Act:
        return type == nnservice::TRADER_TYPE_QUICK && pemvaro ? QStringLiteral("综合查询")
                                                               : QStringLiteral("账号资金");
    case Rule::Opt:
        return getOptPanelName(type);
    case Rule::Pst:
        if (getConfig()->isLornClient()) {
            return QStringLiteral("现有持仓");
        }
        return type == nnservice::TRADER_TYPE_0X2000000 ? QStringLiteral("交易所持仓")
                                                        : QStringLiteral("当日持仓");
    case Rule::Qte:
        if (isOneOf(type, kContractWatchTypes)) {
            return QStringLiteral("自选合约");
        }
        if (isOneOf(type, kStockTypes)) {
            return QStringLiteral("自选股");
        }
        return QStringLiteral("自选代码");
    case Rule::Itm:
        if (isOneOf(type, kContractListTypes)) {
            return QStringLiteral("合约列表");
        }
        if (isOneOf(type, kStockTypes)) {
            return QStringLiteral("股票列表");
        }
        if (isOneOf(type, kBondTypes)) {
            return QStringLiteral("债券列表");
        }
        return QStringLiteral("代码列表");
    case Rule::Nbkt:
        return type == nnservice::TRADER_TYPE_SET_C5DFF ? QStringLiteral("任务列表")
                                                        : QStringLiteral("组合任务");
    case Rule::Cmd:
        return commandListTitle();
    case Rule::Fdf:
        return type == nnservice::TRADER_TYPE_0X800 ? QStringLiteral("划拨流水")
                                                    : QStringLiteral("资金股份流水");
    }
    return QString();
}

QString getOptPanelName(EKoTraderType type)
{
    if (type == nnservice::TRADER_TYPE_QUICK) {
        return QStringLiteral("指令执行");
    }
    if (hasOrderModules()) {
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
    if (getUserConfig()->hasTraderTradingAuth()) {
        return QStringLiteral("指令下达");
    }
    return QStringLiteral("下单面板");
}

} // namespace ZR
