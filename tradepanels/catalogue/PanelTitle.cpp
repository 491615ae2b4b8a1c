#include "tradepanels/catalogue/PanelTitle.h"

#include "host/CConfig.h"
#include "host/CSingletonT.h"
#include "host/CUserConfig.h"
#include "host/CUserManager.h"
#include "host/LuaModuleCtrl.h"
#include "tradepanels/catalogue/TradeTypeNames.h"

#include <QStringView>

#include <climits>
#include <cstddef>
#include <cstdint>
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

struct TitleRule
{
    QString id;
    Rule rule;
    // A static literal, so returning a copy touches no reference count;
    // empty for the rules that choose in code.
    QString caption;
    int whenCount;
    int when[3];
};

// The rules by identifier: open addressing with linear probing on a hash of
// the identifier's UTF-16 text, in a table at most half full. A look-up is a
// hash of a few characters and, mostly, one comparison.
class RuleTable
{
public:
    template <std::size_t N> explicit RuleTable(const TitleRule (&rules)[N])
    {
        static_assert(N * 2 <= kSize, "the table stays at most half full");
        for (const TitleRule& rule : rules) {
            const std::uint32_t h = hash(rule.id);
            std::size_t slot = h & kMask;
            while (m_slots[slot].rule) {
                slot = (slot + 1) & kMask;
            }
            m_slots[slot] = Slot{h, rule.id.size(), head(rule.id), &rule};
        }
    }

    const TitleRule* find(const QString& id) const
    {
        const std::uint32_t h = hash(id);
        const qsizetype size = id.size();
        const std::uint64_t first = head(id);
        for (std::size_t slot = h & kMask;; slot = (slot + 1) & kMask) {
            const Slot& candidate = m_slots[slot];
            if (!candidate.rule) {
                return nullptr;
            }
            // Hash, size and the first four characters are in the table, so
            // most identifiers are told apart, or found, without reading the
            // rule's own text.
            if (candidate.hash == h && candidate.size == size && candidate.head == first &&
                (size <= 4 || sameTail(candidate.rule->id, id))) {
                return candidate.rule;
            }
        }
    }

private:
    static constexpr std::size_t kSize = 256;
    static constexpr std::size_t kMask = kSize - 1;

    struct Slot
    {
        std::uint32_t hash = 0;
        qsizetype size = 0;
        std::uint64_t head = 0; // the first four UTF-16 code units
        const TitleRule* rule = nullptr;
    };

    static std::uint64_t head(const QString& id)
    {
        std::uint64_t value = 0;
        const QChar* c = id.constData();
        for (int i = 0; i < id.size() && i < 4; ++i) {
            value |= std::uint64_t(c[i].unicode()) << (16 * i);
        }
        return value;
    }

    // Of the size and four characters spread over the text: constant time
    // whatever the length, and enough to spread the identifiers, which
    // differ in their length, start or end. Probing compares the rest.
    static std::uint32_t hash(const QString& id)
    {
        const int n = id.size();
        if (n == 0) {
            return 0;
        }
        const QChar* c = id.constData();
        std::uint32_t h = std::uint32_t(n) * 0x9e3779b1u;
        h ^= c[0].unicode() * 0x85ebca77u;
        h ^= c[n / 2].unicode() * 0xc2b2ae3du;
        h = (h ^ (h >> 13)) * 0x27d4eb2fu;
        h ^= c[n - 1].unicode() * 0x165667b1u;
        h ^= c[(n - 1) / 3].unicode() * 0x9e3779b1u;
        return h ^ (h >> 16);
    }

    // The characters after the first four, of two texts of the same size.
    // Identifiers are short: a loop costs less than a call to memcmp.
    static bool sameTail(const QString& a, const QString& b)
    {
        const QChar* p = a.constData();
        const QChar* q = b.constData();
        for (int i = 4; i < a.size(); ++i) {
            if (p[i] != q[i]) {
                return false;
            }
        }
        return true;
    }

    Slot m_slots[kSize] = {};
};

const RuleTable& titleRules()
{
    // clang-format off
    static const TitleRule rules[] = {
        {QStringLiteral("act"), Rule::Act, QString(), 0, {}},
        {QStringLiteral("dal"), Rule::Fixed, QStringLiteral("当日成交"), 0, {}},
        {QStringLiteral("msg"), Rule::Fixed, QStringLiteral("消息提示"), 0, {}},
        {QStringLiteral("opt"), Rule::Opt, QString(), 0, {}},
        {QStringLiteral("fopt"), Rule::Fixed, QStringLiteral("指令执行"), 0, {}},
        {QStringLiteral("odr"), Rule::Fixed, QStringLiteral("当日委托"), 0, {}},
        {QStringLiteral("pst"), Rule::Pst, QString(), 0, {}},
        {QStringLiteral("qte"), Rule::Qte, QString(), 0, {}},
        {QStringLiteral("ntsk"), Rule::Fixed, QStringLiteral("任务列表"), 0, {}},
        {QStringLiteral("itm"), Rule::Itm, QString(), 0, {}},
        {QStringLiteral("bsk"), Rule::Fixed, QStringLiteral("篮子管理"), 0, {}},
        {QStringLiteral("nbkt"), Rule::Nbkt, QString(), 0, {}},
        {QStringLiteral("cmd"), Rule::Cmd, QString(), 0, {}},
        {QStringLiteral("mts"), Rule::OnlyWhen, QStringLiteral("银证转账"), 3, {0x1, 0x8, 0x800000}},
        {QStringLiteral("ms"), Rule::OnlyWhen, QStringLiteral("转账流水"), 3, {0x1, 0x8, 0x800000}},
        {QStringLiteral("hdg"), Rule::Fixed, QStringLiteral("期货套利"), 0, {}},
        {QStringLiteral("bpa"), Rule::Fixed, QStringLiteral("调仓自由交易"), 0, {}},
        {QStringLiteral("cpt"), Rule::Fixed, QStringLiteral("负债合约"), 0, {}},
        {QStringLiteral("sbj"), Rule::Fixed, QStringLiteral("标的担保"), 0, {}},
        {QStringLiteral("eam"), Rule::Fixed, QStringLiteral("融券可融数量"), 0, {}},
        {QStringLiteral("trc"), Rule::Fixed, QStringLiteral("划转纪录"), 0, {}},
        {QStringLiteral("dbt"), Rule::Fixed, QStringLiteral("负债资产"), 0, {}},
        {QStringLiteral("ibdd"), Rule::Fixed, QStringLiteral("下行成交"), 0, {}},
        {QStringLiteral("ast"), Rule::Fixed, QStringLiteral("产品信息"), 0, {}},
        {QStringLiteral("prodast"), Rule::Fixed, QStringLiteral("资产分析"), 0, {}},
        {QStringLiteral("pld"), Rule::Fixed, QStringLiteral("质押明细"), 0, {}},
        {QStringLiteral("fdf"), Rule::Fdf, QString(), 0, {}},
        {QStringLiteral("opc"), Rule::Fixed, QStringLiteral("标的持仓"), 0, {}},
        {QStringLiteral("odmc"), Rule::Fixed, QStringLiteral("证券持仓"), 0, {}},
        {QStringLiteral("prt"), Rule::Fixed, QStringLiteral("汇率查询"), 0, {}},
        {QStringLiteral("stlm"), Rule::Fixed, QStringLiteral("组合费明细"), 0, {}},
        {QStringLiteral("blacklist"), Rule::Fixed, QStringLiteral("黑名单管理"), 0, {}},
        {QStringLiteral("sgngrp"), Rule::Fixed, QStringLiteral("信号组"), 0, {}},
        {QStringLiteral("ndl"), Rule::Fixed, QStringLiteral("场外成交"), 0, {}},
        {QStringLiteral("npn"), Rule::Fixed, QStringLiteral("场外持仓"), 0, {}},
        {QStringLiteral("bpn"), Rule::Fixed, QStringLiteral("债券持仓"), 0, {}},
        {QStringLiteral("bdl"), Rule::Fixed, QStringLiteral("债券成交"), 0, {}},
        {QStringLiteral("storage"), Rule::Fixed, QStringLiteral("库存信息"), 0, {}},
        {QStringLiteral("fee"), Rule::Fixed, QStringLiteral("股票费率"), 0, {}},
        {QStringLiteral("pricet"), Rule::Fixed, QStringLiteral("T型报价板"), 0, {}},
        {QStringLiteral("ops"), Rule::Fixed, QStringLiteral("策略交易"), 0, {}},
        {QStringLiteral("opst"), Rule::Fixed, QStringLiteral("期权策略"), 0, {}},
        {QStringLiteral("opsp"), Rule::Fixed, QStringLiteral("组合保证金持仓"), 0, {}},
        {QStringLiteral("quograph"), Rule::Fixed, QStringLiteral("行情图形"), 0, {}},
        {QStringLiteral("pfpst"), Rule::Fixed, QStringLiteral("回转持仓"), 0, {}},
        {QStringLiteral("pfpublicstock"), Rule::Fixed, QStringLiteral("公共券池"), 0, {}},
        {QStringLiteral("pfresstock"), Rule::Fixed, QStringLiteral("券池"), 0, {}},
        {QStringLiteral("etfhdg"), Rule::Fixed, QStringLiteral("自动套利"), 0, {}},
        {QStringLiteral("etfcmpstk"), Rule::Fixed, QStringLiteral("ETF成分股查询"), 0, {}},
        {QStringLiteral("pomo"), Rule::Fixed, QStringLiteral("仓位监控违规详情"), 0, {}},
        {QStringLiteral("chq"), Rule::OnlyWhen, QStringLiteral("头寸查询"), 2, {0x8, 0xc5dff}},
        {QStringLiteral("cad"), Rule::Fixed, QStringLiteral("信用资产明细"), 0, {}},
        {QStringLiteral("ntvt"), Rule::Fixed, QStringLiteral("网络投票"), 0, {}},
        {QStringLiteral("lmtoc"), Rule::Fixed, QStringLiteral("证券出借合约"), 0, {}},
        {QStringLiteral("rnsl"), Rule::Fixed, QStringLiteral("预约流水"), 0, {}},
        {QStringLiteral("pfcurpst"), Rule::Fixed, QStringLiteral("当前仓位"), 0, {}},
        {QStringLiteral("nsp"), Rule::Fixed, QStringLiteral("新股申购"), 0, {}},
        {QStringLiteral("crdact"), Rule::Fixed, QStringLiteral("信用综合信息"), 0, {}},
        {QStringLiteral("ff"), Rule::OnlyWhen, QStringLiteral("划拨流水"), 2, {0x1, 0x8}},
        {QStringLiteral("st"), Rule::OnlyWhen, QStringLiteral("股份划拨"), 2, {0x1, 0x8}},
        {QStringLiteral("mmhg"), Rule::Fixed, QStringLiteral("多腿套利"), 0, {}},
        {QStringLiteral("rtp"), Rule::Fixed, QStringLiteral("利率互换持仓"), 0, {}},
        {QStringLiteral("rtd"), Rule::Fixed, QStringLiteral("利率互换成交"), 0, {}},
        {QStringLiteral("tdal"), Rule::Fixed, QStringLiteral("转托管成交"), 0, {}},
        {QStringLiteral("tpst"), Rule::Fixed, QStringLiteral("债券持仓"), 0, {}},
        {QStringLiteral("otcbpn"), Rule::Fixed, QStringLiteral("存单列表"), 0, {}},
        {QStringLiteral("otcdct"), Rule::Fixed, QStringLiteral("合同信息"), 0, {}},
        {QStringLiteral("rto"), Rule::Fixed, QStringLiteral("利率互换委托"), 0, {}},
        {QStringLiteral("ibodr"), Rule::Fixed, QStringLiteral("债券委托"), 0, {}},
        {QStringLiteral("otcoi"), Rule::Fixed, QStringLiteral("场外委托"), 0, {}},
        {QStringLiteral("oii"), Rule::Fixed, QStringLiteral("证券列表"), 0, {}},
        {QStringLiteral("oid"), Rule::Fixed, QStringLiteral("网下申购成交"), 0, {}},
        {QStringLiteral("oip"), Rule::Fixed, QStringLiteral("网下申购持仓"), 0, {}},
        {QStringLiteral("oipr"), Rule::Fixed, QStringLiteral("新股询价结果"), 0, {}},
        {QStringLiteral("oir"), Rule::Fixed, QStringLiteral("询价指令下达"), 0, {}},
        {QStringLiteral("oirp"), Rule::Fixed, QStringLiteral("申购指令下达"), 0, {}},
        {QStringLiteral("btdrd"), Rule::Fixed, QStringLiteral("投标记录"), 0, {}},
        {QStringLiteral("btdqy"), Rule::Fixed, QStringLiteral("中标查询"), 0, {}},
        {QStringLiteral("btdallo"), Rule::Fixed, QStringLiteral("中标分配"), 0, {}},
        {QStringLiteral("btdexec"), Rule::Fixed, QStringLiteral("执行投标"), 0, {}},
        {QStringLiteral("ficcincash"), Rule::OnlyWhen, QStringLiteral("上海固收交易"), 1, {0x100000}},
        {QStringLiteral("ficcshagree"), Rule::OnlyWhen, QStringLiteral("上海协议回购"), 1, {0x100000}},
        {QStringLiteral("ficcszagree"), Rule::OnlyWhen, QStringLiteral("深圳协议回购"), 1, {0x100000}},
        {QStringLiteral("ficcpledgerepo"), Rule::OnlyWhen, QStringLiteral("通用质押式回购"), 1, {0x100000}},
        {QStringLiteral("ficcconvertresale"), Rule::OnlyWhen, QStringLiteral("转股回售"), 1, {0x100000}},
        {QStringLiteral("ficcpledge"), Rule::OnlyWhen, QStringLiteral("通用质押出入库"), 1, {0x100000}},
        {QStringLiteral("ficcpurchase"), Rule::OnlyWhen, QStringLiteral("报价回购"), 1, {0x100000}},
        {QStringLiteral("ficcshconfirm"), Rule::OnlyWhen, QStringLiteral("上海回购确认申报"), 1, {0x100000}},
        {QStringLiteral("ficcszconfirm"), Rule::OnlyWhen, QStringLiteral("深圳回购确认申报"), 1, {0x100000}},
        {QStringLiteral("gridorder"), Rule::Fixed, QStringLiteral("网格下单"), 0, {}},
        {QStringLiteral("positionreduction"), Rule::Fixed, QStringLiteral("股份减持信息"), 0, {}},
        {QStringLiteral("btr"), Rule::Fixed, QStringLiteral("深交所上交所大宗"), 0, {}},
        {QStringLiteral("sls"), Rule::Fixed, QStringLiteral("单笔约券"), 0, {}},
        {QStringLiteral("slc"), Rule::Fixed, QStringLiteral("组合约券"), 0, {}},
        {QStringLiteral("slbm"), Rule::Fixed, QStringLiteral("批量约券管理"), 0, {}},
        {QStringLiteral("slbt"), Rule::Fixed, QStringLiteral("批量约券"), 0, {}},
        {QStringLiteral("ficcshcash"), Rule::Fixed, QStringLiteral("上海债券交易"), 0, {}},
        {QStringLiteral("ficcszcash"), Rule::Fixed, QStringLiteral("深圳债券交易"), 0, {}},
        {QStringLiteral("ficcbjcash"), Rule::Fixed, QStringLiteral("北京债券交易"), 0, {}},
        {QStringLiteral("ficcdealer"), Rule::Fixed, QStringLiteral("交易商维护"), 0, {}},
        {QStringLiteral("bif"), Rule::Fixed, QStringLiteral("债券信息"), 0, {}},
        {QStringLiteral("invest"), Rule::Fixed, QStringLiteral("投资建议"), 0, {}},
        {QStringLiteral("elecp"), Rule::Fixed, QStringLiteral("电子盘资金"), 0, {}},
        {QStringLiteral("pfpa"), Rule::Fixed, QStringLiteral("产品账户"), 0, {}},
        {QStringLiteral("pfm"), Rule::Fixed, QStringLiteral("组合监控"), 0, {}},
        {QStringLiteral("pfmg"), Rule::Fixed, QStringLiteral("投组管理"), 0, {}},
        {QStringLiteral("pfdv"), Rule::Fixed, QStringLiteral("投组详情"), 0, {}},
        {QStringLiteral("pfpl"), Rule::Fixed, QStringLiteral("产品列表"), 0, {}},
        {QStringLiteral("gdct"), Rule::Fixed, QStringLiteral("策略控制台"), 0, {}},
        {QStringLiteral("dgop"), Rule::Fixed, QStringLiteral("数字货币指令下达"), 0, {}},
        {QStringLiteral("crdam"), Rule::Fixed, QStringLiteral("约定融券"), 0, {}},
        {QStringLiteral("crdaq"), Rule::Fixed, QStringLiteral("约券记录"), 0, {}},
        {QStringLiteral("stkkeymonitor"), Rule::Fixed, QStringLiteral("重点监控证券"), 0, {}},
        {QStringLiteral("tbm"), Rule::Fixed, QStringLiteral("T型管理"), 0, {}},
        {QStringLiteral("ficcrtgs"), Rule::Fixed, QStringLiteral("RTGS清算信息"), 0, {}},
        {QStringLiteral("t0strategy"), Rule::Fixed, QStringLiteral("日内算法"), 0, {}},
    };
    // clang-format on
    static const RuleTable table(rules);
    return table;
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

    const TitleRule* found = titleRules().find(id);
    if (!found) {
        return fallbackTitle(id, type, pemvaro);
    }

    const TitleRule& rule = *found;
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
