// The constant tables of the library, each checked whole against a reviewed
// snapshot in tests/catalogue/data/ (see SnapshotSupport.h): the catalogue,
// the caption of every identifier under every trade type for a few users,
// and the settings page identifiers. A slip in any row of the tables fails
// here and names the row.
#include "CatalogueTestSupport.h"
#include "SnapshotSupport.h"

#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"
#include "tradepanels/settings/SettingPageIds.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace {

using cataloguetest::expectMatchesSnapshot;

class Snapshot : public testsupport::StandInTest
{};

QString hex(int value)
{
    return QStringLiteral("0x") + QString::number(uint(value), 16);
}

TEST_F(Snapshot, Catalogue)
{
    QStringList lines;
    for (const auto& [id, info] : ZR::ITradeDockableWidget::dockWidgetInfos()) {
        lines << id + QLatin1Char('\t') + (info.m_copiable ? "yes" : "no") + QLatin1Char('\t') +
                     hex(int(info.m_tradeTypes));
    }
    expectMatchesSnapshot("catalogue.tsv", lines);
}

// Users that flip every switch the caption rules read: the pemvaro and
// lornClient flags, revolving portfolios, the order modules, the role code
// and the trading right.
struct CaptionProfile
{
    const char* name;
    const char* json;
};
const CaptionProfile kCaptionProfiles[] = {
    {"plain", "{}"},
    {"pemvaro",
     R"({"pemvaro": true, "lornClient": true, "modules": ["mdl_order", "mdl_order_pb_display"], "roleCode": 100})"},
    {"revolving",
     R"({"portfolioRevolving": true, "modules": ["mdl_order", "mdl_order_pb_display"], "roleCode": 200})"},
    {"tradingAuth", R"({"traderTradingAuth": true, "roleCode": 102})"},
};

// Every single trade type, and the combined value the rules compare with.
std::vector<int> captionTradeTypes()
{
    std::vector<int> types;
    for (int bit = 0; bit < 31; ++bit) {
        types.push_back(1 << bit);
    }
    types.push_back(nnservice::TRADER_TYPE_SET_C5DFF);
    return types;
}

// Identifiers without a catalogue entry: the caption rule of its own, and
// the fall-back forms "kind|type" (the display name of every trade type, and
// the kinds the quick trade type names itself), and forms with no caption.
QStringList extraCaptionIds()
{
    QStringList ids = {QStringLiteral("ficcrtgs"), QStringLiteral("x"), QStringLiteral("x|"),
                       QStringLiteral("x|1|2")};
    for (int bit = 0; bit < 31; ++bit) {
        ids << QStringLiteral("x|") + QString::number(1 << bit);
    }
    for (const char* kind : {"ficcincash", "ficcshcash", "ficcszcash", "ficcbjcash"}) {
        ids << QLatin1String(kind) + QStringLiteral("|1048576");
    }
    for (const char* kind : {"odr", "cmd", "act"}) {
        ids << QLatin1String(kind) + QStringLiteral("|16777216");
    }
    return ids;
}

// "profile<TAB>id<TAB>caption<TAB>caption @ types...": the caption of most
// trade types first, then each other caption with the trade types that give
// it, in trade-type order. An empty caption reads "".
QString captionLine(const char* profile, const QString& id, const std::vector<int>& types)
{
    std::vector<std::pair<QString, QStringList>> groups;
    for (int type : types) {
        const QString caption = ZR::getTitle(id, static_cast<nnservice::EKoTraderType>(type));
        auto group = groups.begin();
        while (group != groups.end() && group->first != caption) {
            ++group;
        }
        if (group == groups.end()) {
            groups.emplace_back(caption, QStringList());
            group = groups.end() - 1;
        }
        group->second << hex(type);
    }
    std::size_t most = 0;
    for (std::size_t i = 1; i < groups.size(); ++i) {
        if (groups[i].second.size() > groups[most].second.size()) {
            most = i;
        }
    }
    auto text = [](const QString& caption) {
        return caption.isEmpty() ? QStringLiteral("\"\"") : caption;
    };
    QString line =
        QLatin1String(profile) + QLatin1Char('\t') + id + QLatin1Char('\t') + text(groups[most].first);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i != most) {
            line += QLatin1Char('\t') + text(groups[i].first) + QStringLiteral(" @ ") +
                    groups[i].second.join(' ');
        }
    }
    return line;
}

TEST_F(Snapshot, Captions)
{
    QStringList ids;
    for (const auto& entry : ZR::ITradeDockableWidget::dockWidgetInfos()) {
        ids << entry.first;
    }
    ids << extraCaptionIds();
    const std::vector<int> types = captionTradeTypes();

    QStringList lines;
    for (const CaptionProfile& profile : kCaptionProfiles) {
        cataloguetest::useProfile(profile.json);
        for (const QString& id : std::as_const(ids)) {
            lines << captionLine(profile.name, id, types);
        }
    }
    expectMatchesSnapshot("captions.tsv", lines, 2);
}

// Every exported identifier, in the order the header declares them.
#define TRADEPANELS_SETTING_PAGE_IDS(X)                                                                      \
    X(ID_SETTING_NAVI_ACCOUNTGROUP)                                                                          \
    X(ID_SETTING_NAVI_FUTURE)                                                                                \
    X(ID_SETTING_NAVI_FUTURE_ACCADD)                                                                         \
    X(ID_SETTING_NAVI_FUTURE_ACCCFG)                                                                         \
    X(ID_SETTING_NAVI_FUTURE_ACCGROUPMGR)                                                                    \
    X(ID_SETTING_NAVI_FUTURE_ACCGROUPCFG)                                                                    \
    X(ID_SETTING_NAVI_FUTURE_BROKER)                                                                         \
    X(ID_SETTING_NAVI_STOCK)                                                                                 \
    X(ID_SETTING_NAVI_STOCK_ACCADD)                                                                          \
    X(ID_SETTING_NAVI_STOCK_ACCCFG)                                                                          \
    X(ID_SETTING_NAVI_STOCK_ACCGROUPMGR)                                                                     \
    X(ID_SETTING_NAVI_STOCK_ACCGROUPCFG)                                                                     \
    X(ID_SETTING_NAVI_STOCK_BROKER)                                                                          \
    X(ID_SETTING_NAVI_CREDIT)                                                                                \
    X(ID_SETTING_NAVI_CREDIT_ACCADD)                                                                         \
    X(ID_SETTING_NAVI_CREDIT_ACCCFG)                                                                         \
    X(ID_SETTING_NAVI_CREDIT_ACCGROUPMGR)                                                                    \
    X(ID_SETTING_NAVI_CREDIT_ACCGROUPCFG)                                                                    \
    X(ID_SETTING_NAVI_CREDIT_BROKER)                                                                         \
    X(ID_SETTING_NAVI_OPTION)                                                                                \
    X(ID_SETTING_NAVI_OPTION_ACCADD)                                                                         \
    X(ID_SETTING_NAVI_OPTION_ACCCFG)                                                                         \
    X(ID_SETTING_NAVI_OPTION_ACCGROUPMGR)                                                                    \
    X(ID_SETTING_NAVI_OPTION_ACCGROUPCFG)                                                                    \
    X(ID_SETTING_NAVI_OPTION_BROKER)                                                                         \
    X(ID_SETTING_NAVI_HKSTOCK)                                                                               \
    X(ID_SETTING_NAVI_HKSTOCK_ACCADD)                                                                        \
    X(ID_SETTING_NAVI_HKSTOCK_ACCCFG)                                                                        \
    X(ID_SETTING_NAVI_HKSTOCK_ACCGROUPMGR)                                                                   \
    X(ID_SETTING_NAVI_HKSTOCK_ACCGROUPCFG)                                                                   \
    X(ID_SETTING_NAVI_HKSTOCK_BROKER)                                                                        \
    X(ID_SETTING_NAVI_SKSTOCK)                                                                               \
    X(ID_SETTING_NAVI_SKSTOCK_ACCADD)                                                                        \
    X(ID_SETTING_NAVI_SKSTOCK_ACCCFG)                                                                        \
    X(ID_SETTING_NAVI_SKSTOCK_ACCGROUPMGR)                                                                   \
    X(ID_SETTING_NAVI_SKSTOCK_ACCGROUPCFG)                                                                   \
    X(ID_SETTING_NAVI_SKSTOCK_BROKER)                                                                        \
    X(ID_SETTING_NAVI_NEEQ)                                                                                  \
    X(ID_SETTING_NAVI_NEEQ_ACCADD)                                                                           \
    X(ID_SETTING_NAVI_NEEQ_ACCCFG)                                                                           \
    X(ID_SETTING_NAVI_NEEQ_ACCGROUPMGR)                                                                      \
    X(ID_SETTING_NAVI_NEEQ_ACCGROUPCFG)                                                                      \
    X(ID_SETTING_NAVI_NEEQ_BROKER)                                                                           \
    X(ID_SETTING_NAVI_NON)                                                                                   \
    X(ID_SETTING_NAVI_NON_ACCADD)                                                                            \
    X(ID_SETTING_NAVI_NON_ACCCFG)                                                                            \
    X(ID_SETTING_NAVI_NON_ACCGROUPMGR)                                                                       \
    X(ID_SETTING_NAVI_NON_ACCGROUPCFG)                                                                       \
    X(ID_SETTING_NAVI_NON_BROKER)                                                                            \
    X(ID_SETTING_NAVI_GOLD)                                                                                  \
    X(ID_SETTING_NAVI_GOLD_ACCADD)                                                                           \
    X(ID_SETTING_NAVI_GOLD_ACCCFG)                                                                           \
    X(ID_SETTING_NAVI_GOLD_ACCGROUPMGR)                                                                      \
    X(ID_SETTING_NAVI_GOLD_ACCGROUPCFG)                                                                      \
    X(ID_SETTING_NAVI_GOLD_BROKER)                                                                           \
    X(ID_SETTING_NAVI_FT_OPTION)                                                                             \
    X(ID_SETTING_NAVI_FT_OPTION_ACCADD)                                                                      \
    X(ID_SETTING_NAVI_FT_OPTION_ACCCFG)                                                                      \
    X(ID_SETTING_NAVI_FT_OPTION_ACCGROUPMGR)                                                                 \
    X(ID_SETTING_NAVI_FT_OPTION_ACCGROUPCFG)                                                                 \
    X(ID_SETTING_NAVI_FT_OPTION_BROKER)                                                                      \
    X(ID_SETTING_NAVI_OUTSTOCK)                                                                              \
    X(ID_SETTING_NAVI_OUTSTOCK_ACCADD)                                                                       \
    X(ID_SETTING_NAVI_OUTSTOCK_ACCCFG)                                                                       \
    X(ID_SETTING_NAVI_OUTSTOCK_ACCGROUPMGR)                                                                  \
    X(ID_SETTING_NAVI_OUTSTOCK_ACCGROUPCFG)                                                                  \
    X(ID_SETTING_NAVI_OUTSTOCK_BROKER)                                                                       \
    X(ID_SETTING_NAVI_OUTFUTURE)                                                                             \
    X(ID_SETTING_NAVI_OUTFUTURE_ACCADD)                                                                      \
    X(ID_SETTING_NAVI_OUTFUTURE_ACCCFG)                                                                      \
    X(ID_SETTING_NAVI_OUTFUTURE_ACCGROUPMGR)                                                                 \
    X(ID_SETTING_NAVI_OUTFUTURE_ACCGROUPCFG)                                                                 \
    X(ID_SETTING_NAVI_OUTFUTURE_BROKER)                                                                      \
    X(ID_SETTING_NAVI_PB_FULL)                                                                               \
    X(ID_SETTING_NAVI_PB_FULL_ACCADD)                                                                        \
    X(ID_SETTING_NAVI_PB_FULL_ACCCFG)                                                                        \
    X(ID_SETTING_NAVI_PB_FULL_ACCGROUPMGR)                                                                   \
    X(ID_SETTING_NAVI_PB_FULL_ACCGROUPCFG)                                                                   \
    X(ID_SETTING_NAVI_PB_FULL_BROKER)                                                                        \
    X(ID_SETTING_NAVI_MESSAGE)                                                                               \
    X(ID_SETTING_NAVI_TRADE)                                                                                 \
    X(ID_SETTING_NAVI_TRADE_CLOSEPOSITION)                                                                   \
    X(ID_SETTING_NAVI_TRADE_BLACKLIST)                                                                       \
    X(ID_SETTING_NAVI_TRADE_TYPES)                                                                           \
    X(ID_SETTING_NAVI_RESTART_TIMES)                                                                         \
    X(ID_SETTING_NAVI_TRADE_AUTORESTART)                                                                     \
    X(ID_SETTING_NAVI_TRADE_CONSTANTS)                                                                       \
    X(ID_SETTING_NAVI_TRADE_PROGRAM_TRADE)                                                                   \
    X(ID_SETTING_NAVI_HISTORYRATE)                                                                           \
    X(ID_SETTING_NAVI_FILL_DEFAULTVOLUME)                                                                    \
    X(ID_SETTING_NAVI_AUTODISPATCH)                                                                          \
    X(ID_SETTING_NAVI_HEDGE)                                                                                 \
    X(ID_SETTING_NAVI_PASSWORD)                                                                              \
    X(ID_SETTING_NAVI_CLOUDCONFIG)                                                                           \
    X(ID_SETTING_NAVI_EXPORT)                                                                                \
    X(ID_SETTING_NAVI_EXPORT_POSITION)                                                                       \
    X(ID_SETTING_NAVI_EXPORT_ORDER)                                                                          \
    X(ID_SETTING_NAVI_EXPORT_DEAL)                                                                           \
    X(ID_SETTING_NAVI_EXPORT_ACCOUNT)                                                                        \
    X(ID_SETTING_NAVI_CONTROLVISIBLE)                                                                        \
    X(ID_SETTING_NAVI_SHORTCUT)                                                                              \
    X(ID_SETTING_NAVI_MODEL_SERVER)                                                                          \
    X(ID_SERVER_BROKER_SETPAGE)                                                                              \
    X(ID_SSERVER_NAVI_CASCADE_SERVER)                                                                        \
    X(ID_SETTING_WIDGET_STICK)                                                                               \
    X(ID_SETTING_NAVI_DBF_STRATEGYEXPORT)                                                                    \
    X(ID_SETTING_NAVI_PYTHONLIB_DOWNLOAD_SETTING)                                                            \
    X(ID_SETTING_NAVI_PRODUCT_GROUPCFG)                                                                      \
    X(ID_SETTING_NAVI_ACCOUNTS_REMARK)                                                                       \
    X(ID_SETTING_NAVI_ACCOUNTS_SORT)                                                                         \
    X(ID_SETTING_NAVI_PRODUCT_SORT)

TEST_F(Snapshot, SettingPageIds)
{
    struct Id
    {
        const char* name;
        int value;
    };
#define TRADEPANELS_SETTING_PAGE_ID(name) Id{#name, ZR::name},
    const Id ids[] = {TRADEPANELS_SETTING_PAGE_IDS(TRADEPANELS_SETTING_PAGE_ID)};
#undef TRADEPANELS_SETTING_PAGE_ID

    // An identifier added to the header but not here would go unguarded.
    QFile header(QStringLiteral(TRADEPANELS_SOURCE_DIR "/tradepanels/settings/SettingPageIds.h"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    QStringList declared;
    const QRegularExpression declaration(QStringLiteral(R"(const\s+int\s+(\w+)\s*;)"));
    for (auto it = declaration.globalMatch(QString::fromUtf8(header.readAll())); it.hasNext();) {
        declared << it.next().captured(1);
    }
    QStringList listed;
    QStringList lines;
    for (const Id& id : ids) {
        listed << QLatin1String(id.name);
        lines << QLatin1String(id.name) + QLatin1Char('\t') + QString::number(id.value);
    }
    EXPECT_EQ(listed, declared);
    expectMatchesSnapshot("setting-page-ids.tsv", lines);
}

} // namespace
