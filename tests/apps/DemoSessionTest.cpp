// The reference host's state between runs: what closing the window saves,
// what a start restores, and what it makes of a damaged or foreign file.
#include "apps/tradepanels/demo/AccountsPanel.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/SessionState.h"
#include "host/CComboPushButton.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/StandInSupport.h"
#include "tradepanels/selectors/CAccountGroupSelector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using ::testing::HasSubstr;

// Each area's tabs as "kind #number caption".
QStringList tabsOf(const tpdemo::DemoMainWindow& window)
{
    QStringList tabs;
    for (int a = 0; a < tpdemo::DemoMainWindow::AreaCount; ++a) {
        for (int i = 0; i < window.area(a)->count(); ++i) {
            const tpdemo::DemoPanel* panel = nullptr;
            for (const tpdemo::DemoPanel* candidate : window.openPanels()) {
                if (candidate->parentWidget() == window.area(a)->widget(i)) {
                    panel = candidate;
                }
            }
            tabs << QStringLiteral("area %1: %2 #%3 %4")
                        .arg(a)
                        .arg(panel ? panel->id() : QStringLiteral("?"))
                        .arg(panel ? panel->widgetNo() : 0)
                        .arg(window.area(a)->tabText(i));
        }
    }
    return tabs;
}

class DemoSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        testsupport::useProfile(tradehost::ProfileLoader::sample());
    }

    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString settingsPath() const { return m_dir.filePath(QStringLiteral("demo.ini")); }

    void writeSettings(const QByteArray& content) const
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A later start: the stand-in's widget numbers are free again.
    static void restart(const tradehost::Profile& profile = tradehost::ProfileLoader::sample())
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::useProfile(profile);
    }

    QTemporaryDir m_dir;
};

TEST_F(DemoSessionTest, ClosingSavesTheTabsAndAStartRestoresThemInTheirPlaces)
{
    QStringList saved;
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        window.setSessionSettings(&settings);
        window.setProfilePath(QStringLiteral("/profiles/desk.json"));
        window.setTradeType(nnservice::TRADER_TYPE_FUTURE);
        // The first accounts panel is closed: the one left keeps number 2.
        tpdemo::DemoPanel* closed = window.openPanel(QStringLiteral("act"), 0);
        auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(window.openPanel(QStringLiteral("act"), 0));
        ASSERT_TRUE(closed && accounts);
        window.closePanel(closed);
        ASSERT_TRUE(accounts->chooseGroup(QString::fromUtf8("期货组")));
        window.openPanel(QStringLiteral("dal"), 1);
        window.copyPanel(window.openPanel(QStringLiteral("quograph"), 3));
        window.openPanel(QStringLiteral("odr"), 3);
        window.area(3)->setCurrentIndex(1);

        window.close();

        saved = tabsOf(window);
    }
    ASSERT_EQ(saved, (QStringList{QString::fromUtf8("area 0: act #2 账号资金 (2)"),
                                  QString::fromUtf8("area 1: dal #1 当日成交"),
                                  QString::fromUtf8("area 3: quograph #1 行情图形"),
                                  QString::fromUtf8("area 3: quograph #2 行情图形 (2)"),
                                  QString::fromUtf8("area 3: odr #1 当日委托")}));
    restart();

    QSettings settings(settingsPath(), QSettings::IniFormat);
    tpdemo::DemoMainWindow restored(QStringLiteral("test"));
    ASSERT_TRUE(restored.restoreSession(settings));

    EXPECT_EQ(restored.tradeType(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(restored.tradeTypeBox()->currentData().toInt(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(tabsOf(restored), saved);
    EXPECT_EQ(restored.area(3)->currentIndex(), 1);
    auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(restored.openPanels().first());
    ASSERT_TRUE(accounts);
    EXPECT_EQ(accounts->groupSelector()->comboButton()->currentText(), QString::fromUtf8("期货组"));
    for (const tpdemo::DemoPanel* panel : restored.openPanels()) {
        EXPECT_EQ(panel->tradeType(), nnservice::TRADER_TYPE_FUTURE) << panel->id().toStdString();
        EXPECT_TRUE(panel->isAcquired());
    }
    EXPECT_TRUE(restored.notes().isEmpty()) << restored.notes().join('\n').toStdString();

    tpdemo::SessionState state;
    QString message;
    QStringList notes;
    ASSERT_TRUE(
        tpdemo::SessionState::read(settings, tpdemo::DemoMainWindow::AreaCount, state, message, notes));
    EXPECT_EQ(state.profilePath, QStringLiteral("/profiles/desk.json"));

    // Quit saves as closing does: a tab closed since is gone next time.
    QSettings again(settingsPath(), QSettings::IniFormat);
    restored.setSessionSettings(&again);
    restored.closePanel(restored.openPanels().last());
    restored.action(QStringLiteral("quitAction"))->trigger();
    restart();
    tpdemo::DemoMainWindow third(QStringLiteral("test"));
    ASSERT_TRUE(third.restoreSession(again));
    EXPECT_EQ(tabsOf(third), saved.mid(0, 4));
}

TEST_F(DemoSessionTest, NothingSavedYetRestoresNothingAndSaysNothing)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    tpdemo::DemoMainWindow window(QStringLiteral("test"));

    EXPECT_FALSE(window.restoreSession(settings));
    EXPECT_TRUE(window.notes().isEmpty());
    EXPECT_TRUE(window.openPanels().isEmpty());
}

TEST_F(DemoSessionTest, ADamagedOrForeignFileIsIgnoredWithANote)
{
    const QByteArray ours = "[window]\nformat=tradepanels demo 1\n";
    const struct
    {
        const char* name;
        QByteArray content;
        bool restored;
        QStringList tabs;
        const char* note;
    } cases[] = {
        {"binary junk",
         QByteArray("\x89PNG\r\n\x1a\n\0\0[\xff\xfe=\n\x80\x81", 18),
         false,
         {},
         "Saved state ignored"},
        {"another program's INI",
         "[General]\ncolour=blue\n[window]\nwidth=3\n",
         false,
         {},
         "holds no state of this window"},
        {"an older or newer format",
         "[window]\nformat=tradepanels demo 9\ntradeType=1\n",
         false,
         {},
         "holds no state"},
        {"no trade type", ours, false, {}, "names no trade type"},
        {"a trade type the window does not offer", ours + "tradeType=3\n", false, {}, "names no trade type"},
        {"a trade type that is no number", ours + "tradeType=stock\n", false, {}, "names no trade type"},
        // Entries out of range are left out, the rest is restored.
        {"damaged entries",
         ours + "tradeType=1\ncurrentArea=9\n[area0]\ntabs\\size=4\ntabs\\1\\kind=\ntabs\\2\\kind=act\n"
                "tabs\\2\\number=x\ntabs\\3\\kind=nosuchkind\ntabs\\4\\kind=dal\ntabs\\4\\number=100000\n"
                "tabs\\4\\layout=not json\ncurrentTab=-5\n",
         true,
         {QString::fromUtf8("area 0: act #1 账号资金"), QString::fromUtf8("area 0: dal #1 当日成交")},
         "nosuchkind is unknown"},
        {"a huge tab count",
         ours + "tradeType=1\n[area1]\ntabs\\size=2000000000\n",
         true,
         {},
         "only the first 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.content);
        restart();
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));

        EXPECT_EQ(window.restoreSession(settings), c.restored);

        EXPECT_THAT(window.notes().join('\n').toStdString(), HasSubstr(c.note));
        EXPECT_THAT(window.statusBar()->currentMessage().toStdString(), HasSubstr(c.note));
        EXPECT_EQ(tabsOf(window), c.tabs);
        EXPECT_EQ(window.tradeType(), nnservice::TRADER_TYPE_STOCK);
        // The next save replaces the window's part and keeps the rest.
        EXPECT_TRUE(window.saveSession(settings)) << window.notes().join('\n').toStdString();
        QSettings reread(settingsPath(), QSettings::IniFormat);
        EXPECT_EQ(reread.value(QStringLiteral("window/format")).toString(),
                  QStringLiteral("tradepanels demo 1"));
    }
    writeSettings("[General]\ncolour=blue\n");
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        window.saveSession(settings);
    }
    QSettings reread(settingsPath(), QSettings::IniFormat);
    EXPECT_EQ(reread.value(QStringLiteral("colour")).toString(), QStringLiteral("blue"));
}

TEST_F(DemoSessionTest, AKindNoLongerAllowedOrAuthorizedIsSkippedWithANoteInTheStatusBar)
{
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        window.setTradeType(nnservice::TRADER_TYPE_CREDIT);
        ASSERT_TRUE(window.openPanel(QStringLiteral("chq"), 0)); // credit only
        ASSERT_TRUE(window.openPanel(QStringLiteral("dal"), 0));
        ASSERT_TRUE(window.saveSession(settings));
    }

    // Started in stock (--trade-type): the credit-only kind is not allowed.
    restart();
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        ASSERT_TRUE(window.restoreSession(settings, /*keepTradeType=*/true));
        EXPECT_EQ(window.tradeType(), nnservice::TRADER_TYPE_STOCK);
        EXPECT_EQ(tabsOf(window), QStringList{QString::fromUtf8("area 0: dal #1 当日成交")});
        EXPECT_THAT(window.statusBar()->currentMessage().toStdString(),
                    HasSubstr("chq is not allowed under 股票 (0x1); its tab was not restored"));
    }

    // A user who lost the right for credit: the kinds that need it stay away.
    restart(testsupport::profileFromJson(R"({"tradeTypeRights": [1]})"));
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        ASSERT_TRUE(window.restoreSession(settings));
        EXPECT_EQ(window.tradeType(), nnservice::TRADER_TYPE_CREDIT);
        EXPECT_EQ(tabsOf(window), QStringList{QString::fromUtf8("area 0: dal #1 当日成交")});
        EXPECT_THAT(window.statusBar()->currentMessage().toStdString(),
                    HasSubstr("No right for 头寸查询 (chq) under 信用 (0x8); its tab was not restored"));
    }
}

} // namespace
