/*
 * Holds the caption rules of the panel kinds and finds the rule of an identifier. A row gives the
 * identifier, the kind of rule, a caption, and the number and values of the trade types the rule
 * is limited to. Fixed and OnlyWhen rows carry their caption here; the other kinds leave it empty
 * because getTitle() works it out from the trade type, the user or the configuration. The lookup
 * table is built over the rows at the first lookup and serves all later ones, so a change to a row
 * takes effect only through a rebuild of the program.
 */
#include "tradepanels/catalogue/PanelTitleRules_p.h"

#include "tradepanels/catalogue/RuleTable_p.h"

namespace ZR::detail {

namespace {

// Built on first use, after the rows it points into.
const RuleTable& titleRules()
{
    // One row per panel kind, as in the catalogue (DockWidgetCatalogue_p.h
    // says what adding a kind takes). The test that compares the two lists
    // reads the identifiers from this file: keep each row's QStringLiteral
    // identifier and its TitleRule kind together, at the row's start.
    // clang-format off
    static const TitleRule rows[] = {
        {QStringLiteral("act"), TitleRule::Act, QString(), 0, {}},
        {QStringLiteral("dal"), TitleRule::Fixed, QStringLiteral("当日成交"), 0, {}},
        {QStringLiteral("msg"), TitleRule::Fixed, QStringLiteral("消息提示"), 0, {}},
        {QStringLiteral("opt"), TitleRule::Opt, QString(), 0, {}},
        {QStringLiteral("fopt"), TitleRule::Fixed, QStringLiteral("指令执行"), 0, {}},
        {QStringLiteral("odr"), TitleRule::Fixed, QStringLiteral("当日委托"), 0, {}},
        {QStringLiteral("pst"), TitleRule::Pst, QString(), 0, {}},
        {QStringLiteral("qte"), TitleRule::Qte, QString(), 0, {}},
        {QStringLiteral("ntsk"), TitleRule::Fixed, QStringLiteral("任务列表"), 0, {}},
        {QStringLiteral("itm"), TitleRule::Itm, QString(), 0, {}},
        {QStringLiteral("bsk"), TitleRule::Fixed, QStringLiteral("篮子管理"), 0, {}},
        {QStringLiteral("nbkt"), TitleRule::Nbkt, QString(), 0, {}},
        {QStringLiteral("cmd"), TitleRule::Cmd, QString(), 0, {}},
        {QStringLiteral("mts"), TitleRule::OnlyWhen, QStringLiteral("银证转账"), 3, {0x1, 0x8, 0x800000}},
        {QStringLiteral("ms"), TitleRule::OnlyWhen, QStringLiteral("转账流水"), 3, {0x1, 0x8, 0x800000}},
        {QStringLiteral("hdg"), TitleRule::Fixed, QStringLiteral("期货套利"), 0, {}},
        {QStringLiteral("bpa"), TitleRule::Fixed, QStringLiteral("调仓自由交易"), 0, {}},
        {QStringLiteral("cpt"), TitleRule::Fixed, QStringLiteral("负债合约"), 0, {}},
        {QStringLiteral("sbj"), TitleRule::Fixed, QStringLiteral("标的担保"), 0, {}},
        {QStringLiteral("eam"), TitleRule::Fixed, QStringLiteral("融券可融数量"), 0, {}},
        {QStringLiteral("trc"), TitleRule::Fixed, QStringLiteral("划转纪录"), 0, {}},
        {QStringLiteral("dbt"), TitleRule::Fixed, QStringLiteral("负债资产"), 0, {}},
        {QStringLiteral("ibdd"), TitleRule::Fixed, QStringLiteral("下行成交"), 0, {}},
        {QStringLiteral("ast"), TitleRule::Fixed, QStringLiteral("产品信息"), 0, {}},
        {QStringLiteral("prodast"), TitleRule::Fixed, QStringLiteral("资产分析"), 0, {}},
        {QStringLiteral("pld"), TitleRule::Fixed, QStringLiteral("质押明细"), 0, {}},
        {QStringLiteral("fdf"), TitleRule::Fdf, QString(), 0, {}},
        {QStringLiteral("opc"), TitleRule::Fixed, QStringLiteral("标的持仓"), 0, {}},
        {QStringLiteral("odmc"), TitleRule::Fixed, QStringLiteral("证券持仓"), 0, {}},
        {QStringLiteral("prt"), TitleRule::Fixed, QStringLiteral("汇率查询"), 0, {}},
        {QStringLiteral("stlm"), TitleRule::Fixed, QStringLiteral("组合费明细"), 0, {}},
        {QStringLiteral("blacklist"), TitleRule::Fixed, QStringLiteral("黑名单管理"), 0, {}},
        {QStringLiteral("sgngrp"), TitleRule::Fixed, QStringLiteral("信号组"), 0, {}},
        {QStringLiteral("ndl"), TitleRule::Fixed, QStringLiteral("场外成交"), 0, {}},
        {QStringLiteral("npn"), TitleRule::Fixed, QStringLiteral("场外持仓"), 0, {}},
        {QStringLiteral("bpn"), TitleRule::Fixed, QStringLiteral("债券持仓"), 0, {}},
        {QStringLiteral("bdl"), TitleRule::Fixed, QStringLiteral("债券成交"), 0, {}},
        {QStringLiteral("storage"), TitleRule::Fixed, QStringLiteral("库存信息"), 0, {}},
        {QStringLiteral("fee"), TitleRule::Fixed, QStringLiteral("股票费率"), 0, {}},
        {QStringLiteral("pricet"), TitleRule::Fixed, QStringLiteral("T型报价板"), 0, {}},
        {QStringLiteral("ops"), TitleRule::Fixed, QStringLiteral("策略交易"), 0, {}},
        {QStringLiteral("opst"), TitleRule::Fixed, QStringLiteral("期权策略"), 0, {}},
        {QStringLiteral("opsp"), TitleRule::Fixed, QStringLiteral("组合保证金持仓"), 0, {}},
        {QStringLiteral("quograph"), TitleRule::Fixed, QStringLiteral("行情图形"), 0, {}},
        {QStringLiteral("pfpst"), TitleRule::Fixed, QStringLiteral("回转持仓"), 0, {}},
        {QStringLiteral("pfpublicstock"), TitleRule::Fixed, QStringLiteral("公共券池"), 0, {}},
        {QStringLiteral("pfresstock"), TitleRule::Fixed, QStringLiteral("券池"), 0, {}},
        {QStringLiteral("etfhdg"), TitleRule::Fixed, QStringLiteral("自动套利"), 0, {}},
        {QStringLiteral("etfcmpstk"), TitleRule::Fixed, QStringLiteral("ETF成分股查询"), 0, {}},
        {QStringLiteral("pomo"), TitleRule::Fixed, QStringLiteral("仓位监控违规详情"), 0, {}},
        {QStringLiteral("chq"), TitleRule::OnlyWhen, QStringLiteral("头寸查询"), 2, {0x8, 0xc5dff}},
        {QStringLiteral("cad"), TitleRule::Fixed, QStringLiteral("信用资产明细"), 0, {}},
        {QStringLiteral("ntvt"), TitleRule::Fixed, QStringLiteral("网络投票"), 0, {}},
        {QStringLiteral("lmtoc"), TitleRule::Fixed, QStringLiteral("证券出借合约"), 0, {}},
        {QStringLiteral("rnsl"), TitleRule::Fixed, QStringLiteral("预约流水"), 0, {}},
        {QStringLiteral("pfcurpst"), TitleRule::Fixed, QStringLiteral("当前仓位"), 0, {}},
        {QStringLiteral("nsp"), TitleRule::Fixed, QStringLiteral("新股申购"), 0, {}},
        {QStringLiteral("crdact"), TitleRule::Fixed, QStringLiteral("信用综合信息"), 0, {}},
        {QStringLiteral("ff"), TitleRule::OnlyWhen, QStringLiteral("划拨流水"), 2, {0x1, 0x8}},
        {QStringLiteral("st"), TitleRule::OnlyWhen, QStringLiteral("股份划拨"), 2, {0x1, 0x8}},
        {QStringLiteral("mmhg"), TitleRule::Fixed, QStringLiteral("多腿套利"), 0, {}},
        {QStringLiteral("rtp"), TitleRule::Fixed, QStringLiteral("利率互换持仓"), 0, {}},
        {QStringLiteral("rtd"), TitleRule::Fixed, QStringLiteral("利率互换成交"), 0, {}},
        {QStringLiteral("tdal"), TitleRule::Fixed, QStringLiteral("转托管成交"), 0, {}},
        {QStringLiteral("tpst"), TitleRule::Fixed, QStringLiteral("债券持仓"), 0, {}},
        {QStringLiteral("otcbpn"), TitleRule::Fixed, QStringLiteral("存单列表"), 0, {}},
        {QStringLiteral("otcdct"), TitleRule::Fixed, QStringLiteral("合同信息"), 0, {}},
        {QStringLiteral("rto"), TitleRule::Fixed, QStringLiteral("利率互换委托"), 0, {}},
        {QStringLiteral("ibodr"), TitleRule::Fixed, QStringLiteral("债券委托"), 0, {}},
        {QStringLiteral("otcoi"), TitleRule::Fixed, QStringLiteral("场外委托"), 0, {}},
        {QStringLiteral("oii"), TitleRule::Fixed, QStringLiteral("证券列表"), 0, {}},
        {QStringLiteral("oid"), TitleRule::Fixed, QStringLiteral("网下申购成交"), 0, {}},
        {QStringLiteral("oip"), TitleRule::Fixed, QStringLiteral("网下申购持仓"), 0, {}},
        {QStringLiteral("oipr"), TitleRule::Fixed, QStringLiteral("新股询价结果"), 0, {}},
        {QStringLiteral("oir"), TitleRule::Fixed, QStringLiteral("询价指令下达"), 0, {}},
        {QStringLiteral("oirp"), TitleRule::Fixed, QStringLiteral("申购指令下达"), 0, {}},
        {QStringLiteral("btdrd"), TitleRule::Fixed, QStringLiteral("投标记录"), 0, {}},
        {QStringLiteral("btdqy"), TitleRule::Fixed, QStringLiteral("中标查询"), 0, {}},
        {QStringLiteral("btdallo"), TitleRule::Fixed, QStringLiteral("中标分配"), 0, {}},
        {QStringLiteral("btdexec"), TitleRule::Fixed, QStringLiteral("执行投标"), 0, {}},
        {QStringLiteral("ficcincash"), TitleRule::OnlyWhen, QStringLiteral("上海固收交易"), 1, {0x100000}},
        {QStringLiteral("ficcshagree"), TitleRule::OnlyWhen, QStringLiteral("上海协议回购"), 1, {0x100000}},
        {QStringLiteral("ficcszagree"), TitleRule::OnlyWhen, QStringLiteral("深圳协议回购"), 1, {0x100000}},
        {QStringLiteral("ficcpledgerepo"), TitleRule::OnlyWhen, QStringLiteral("通用质押式回购"), 1, {0x100000}},
        {QStringLiteral("ficcconvertresale"), TitleRule::OnlyWhen, QStringLiteral("转股回售"), 1, {0x100000}},
        {QStringLiteral("ficcpledge"), TitleRule::OnlyWhen, QStringLiteral("通用质押出入库"), 1, {0x100000}},
        {QStringLiteral("ficcpurchase"), TitleRule::OnlyWhen, QStringLiteral("报价回购"), 1, {0x100000}},
        {QStringLiteral("ficcshconfirm"), TitleRule::OnlyWhen, QStringLiteral("上海回购确认申报"), 1, {0x100000}},
        {QStringLiteral("ficcszconfirm"), TitleRule::OnlyWhen, QStringLiteral("深圳回购确认申报"), 1, {0x100000}},
        {QStringLiteral("gridorder"), TitleRule::Fixed, QStringLiteral("网格下单"), 0, {}},
        {QStringLiteral("positionreduction"), TitleRule::Fixed, QStringLiteral("股份减持信息"), 0, {}},
        {QStringLiteral("btr"), TitleRule::Fixed, QStringLiteral("深交所上交所大宗"), 0, {}},
        {QStringLiteral("sls"), TitleRule::Fixed, QStringLiteral("单笔约券"), 0, {}},
        {QStringLiteral("slc"), TitleRule::Fixed, QStringLiteral("组合约券"), 0, {}},
        {QStringLiteral("slbm"), TitleRule::Fixed, QStringLiteral("批量约券管理"), 0, {}},
        {QStringLiteral("slbt"), TitleRule::Fixed, QStringLiteral("批量约券"), 0, {}},
        {QStringLiteral("ficcshcash"), TitleRule::Fixed, QStringLiteral("上海债券交易"), 0, {}},
        {QStringLiteral("ficcszcash"), TitleRule::Fixed, QStringLiteral("深圳债券交易"), 0, {}},
        {QStringLiteral("ficcbjcash"), TitleRule::Fixed, QStringLiteral("北京债券交易"), 0, {}},
        {QStringLiteral("ficcdealer"), TitleRule::Fixed, QStringLiteral("交易商维护"), 0, {}},
        {QStringLiteral("bif"), TitleRule::Fixed, QStringLiteral("债券信息"), 0, {}},
        {QStringLiteral("invest"), TitleRule::Fixed, QStringLiteral("投资建议"), 0, {}},
        {QStringLiteral("elecp"), TitleRule::Fixed, QStringLiteral("电子盘资金"), 0, {}},
        {QStringLiteral("pfpa"), TitleRule::Fixed, QStringLiteral("产品账户"), 0, {}},
        {QStringLiteral("pfm"), TitleRule::Fixed, QStringLiteral("组合监控"), 0, {}},
        {QStringLiteral("pfmg"), TitleRule::Fixed, QStringLiteral("投组管理"), 0, {}},
        {QStringLiteral("pfdv"), TitleRule::Fixed, QStringLiteral("投组详情"), 0, {}},
        {QStringLiteral("pfpl"), TitleRule::Fixed, QStringLiteral("产品列表"), 0, {}},
        {QStringLiteral("gdct"), TitleRule::Fixed, QStringLiteral("策略控制台"), 0, {}},
        {QStringLiteral("dgop"), TitleRule::Fixed, QStringLiteral("数字货币指令下达"), 0, {}},
        {QStringLiteral("crdam"), TitleRule::Fixed, QStringLiteral("约定融券"), 0, {}},
        {QStringLiteral("crdaq"), TitleRule::Fixed, QStringLiteral("约券记录"), 0, {}},
        {QStringLiteral("stkkeymonitor"), TitleRule::Fixed, QStringLiteral("重点监控证券"), 0, {}},
        {QStringLiteral("tbm"), TitleRule::Fixed, QStringLiteral("T型管理"), 0, {}},
        {QStringLiteral("ficcrtgs"), TitleRule::Fixed, QStringLiteral("RTGS清算信息"), 0, {}},
        {QStringLiteral("t0strategy"), TitleRule::Fixed, QStringLiteral("日内算法"), 0, {}},
    };
    // clang-format on
    static const RuleTable table(rows);
    // Both statics are initialised once, in the order written, even if several threads make the
    // first call together. The rows must stay static and stay above the table: as locals they
    // would be gone after this call, and the table would point at dead objects. In a row, the
    // number before the braces must equal the count of types inside them, because getTitle() reads
    // just that many. "chq" has 2 with {0x8, 0xc5dff}; with 1, the second type would silently lose
    // its caption.
    return table;
}

} // namespace

// Gives a pointer into the static rows, which the caller must not delete and may keep while the
// program runs. getTitle() takes null to mean that no rule exists and turns to fallbackTitle().
// The identifier alone is looked up here: whether an OnlyWhen rule applies to the current trade
// type is decided by the caller. For "ff" the rule is returned under any type, and getTitle() then
// accepts only 0x1 and 0x8.
const TitleRule* findTitleRule(const QString& id)
{
    // Going through titleRules() and not through a global table makes lookups work during static
    // initialisation too, as the first call builds what it needs. The catalogue is not consulted,
    // so "ficcrtgs" has a caption although it has no catalogue row. Captions are no keys: "bpn"
    // and "tpst" both read "债券持仓", so code that has to tell panels apart must keep the identifier.
    return titleRules().find(id);
}

} // namespace ZR::detail
