// The reference host's state between runs: what closing the window saves,
// what a start restores, and what it makes of a damaged or foreign file.
#include "apps/tradepanels/demo/AccountsPanel.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/DockAreas.h"
#include "apps/tradepanels/demo/ScreenFit.h"
#include "apps/tradepanels/demo/SessionFile.h"
#include "apps/tradepanels/demo/SessionState.h"
#include "host/CComboPushButton.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/StandInSupport.h"
#include "tradepanels/selectors/CAccountGroupSelector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLockFile>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using ::testing::HasSubstr;

// Each area's tabs as "kind #number caption".
QStringList tabsOf(const tpdemo::DemoMainWindow& window)
{
    // Goes through the areas and their tabs in order, so two windows with the same layout give
    // equal lists. A page with no panel shows as "?" with number 0 instead of being dropped, and a
    // comparison then names it.
    QStringList tabs;
    for (int a = 0; a < tpdemo::DemoMainWindow::AreaCount; ++a) {
        for (int i = 0; i < window.area(a)->count(); ++i) {
            const tpdemo::DemoPanel* panel = nullptr;
            const auto panels = window.openPanels();
            for (const tpdemo::DemoPanel* candidate : panels) {
                // The tab's page is the panel's parent widget, not the panel itself.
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
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(m_dir.isValid());
        testsupport::useProfile(tradehost::ProfileLoader::sample());
    }

    // Runs the deleteLater calls a test left behind, so they do not fall into the next one.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString settingsPath() const { return m_dir.filePath(QStringLiteral("demo.ini")); }

    // Writes raw bytes and not through QSettings, which lets a test lay down content QSettings
    // would never produce. WriteOnly truncates, so a second call replaces the first content; the
    // file is closed as the function returns.
    void writeSettings(const QByteArray& content) const
    {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A later start: the stand-in's widget numbers are free again.
    static void restart(const tradehost::Profile& profile = tradehost::ProfileLoader::sample())
    {
        // Panels still waiting for deletion go first; otherwise they would be destroyed only after
        // the new profile is in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::useProfile(profile);
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(DemoSessionTest, ClosingSavesTheTabsAndAStartRestoresThemInTheirPlaces)
{
    QStringList saved;
    {
        // Declared before the window and so destroyed after it: the window is given a pointer to
        // this object and saves through it.
        tpdemo::SessionFile file(settingsPath());
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        window.setSessionFile(&file);
        window.setProfilePath(QStringLiteral("/profiles/desk.json"));
        window.setTradeType(nnservice::TRADER_TYPE_FUTURE);
        // The first accounts panel is closed: the one left keeps number 2.
        tpdemo::DemoPanel* closed = window.openPanel(QStringLiteral("act"), 0);
        auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(window.openPanel(QStringLiteral("act"), 0));
        ASSERT_TRUE(closed && accounts);
        window.closePanel(closed);
        ASSERT_TRUE(accounts->chooseGroup(QString::fromUtf8("期货组")));
        window.openPanel(QStringLiteral("dal"), 1);
        // The copy lands beside its original in area 3 and takes the next free number, 2.
        window.copyPanel(window.openPanel(QStringLiteral("quograph"), 3));
        window.openPanel(QStringLiteral("odr"), 3);
        // Index 1 is the copy, quograph #2. It is neither the first tab nor the last one opened,
        // so a restore that falls back to either is noticed.
        window.area(3)->setCurrentIndex(1);

        // The window was never shown, but close() delivers a close event all the same, and that is
        // what saves.
        window.close();

        EXPECT_TRUE(window.stateSaved()) << window.saveProblem().toStdString();
        // Closing leaves the tabs in place until the window is destroyed, so they can still be
        // read here.
        saved = tabsOf(window);
    }
    ASSERT_EQ(saved, (QStringList{QString::fromUtf8("area 0: act #2 账号资金 (2)"),
                                  QString::fromUtf8("area 1: dal #1 当日成交"),
                                  QString::fromUtf8("area 3: quograph #1 行情图形"),
                                  QString::fromUtf8("area 3: quograph #2 行情图形 (2)"),
                                  QString::fromUtf8("area 3: odr #1 当日委托")}));
    restart();

    // Held by pointer so that it can be let go further down, before another SessionFile opens the
    // path; while one is alive, a second counts as another window and may not save.
    auto file = std::make_unique<tpdemo::SessionFile>(settingsPath());
    tpdemo::DemoMainWindow restored(QStringLiteral("test"));
    ASSERT_TRUE(restored.restoreSession(*file));

    EXPECT_EQ(restored.tradeType(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(restored.tradeTypeBox()->currentData().toInt(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(tabsOf(restored), saved);
    EXPECT_EQ(restored.area(3)->currentIndex(), 1);
    // Panels come in the order of their areas, so the accounts panel in area 0 is the first.
    auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(restored.openPanels().constFirst());
    ASSERT_TRUE(accounts);
    EXPECT_EQ(accounts->groupSelector()->comboButton()->currentText(), QString::fromUtf8("期货组"));
    const auto panels = restored.openPanels();
    for (const tpdemo::DemoPanel* panel : panels) {
        EXPECT_EQ(panel->tradeType(), nnservice::TRADER_TYPE_FUTURE) << panel->id().toStdString();
        EXPECT_TRUE(panel->isAcquired());
    }
    EXPECT_TRUE(restored.notes().isEmpty()) << restored.notes().join('\n').toStdString();

    tpdemo::SessionState state;
    QString message;
    QStringList notes;
    // Reads the saved state once more without a window, to see the profile path and to show that
    // parsing it raises no notes.
    ASSERT_TRUE(
        tpdemo::SessionState::read(*file->saved(), tpdemo::DemoMainWindow::AreaCount, state, message, notes));
    EXPECT_EQ(state.profilePath, QStringLiteral("/profiles/desk.json"));
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();

    // Quit saves as closing does: a tab closed since is gone next time.
    restored.setSessionFile(file.get());
    // The last panel is odr #1 in area 3, so the next start must bring back the first four of the
    // five saved tabs.
    restored.closePanel(restored.openPanels().constLast());
    restored.action(QStringLiteral("quitAction"))->trigger();
    EXPECT_TRUE(restored.stateSaved()) << restored.saveProblem().toStdString();
    file.reset();
    restart();
    tpdemo::SessionFile again(settingsPath());
    tpdemo::DemoMainWindow third(QStringLiteral("test"));
    ASSERT_TRUE(third.restoreSession(again));
    EXPECT_EQ(tabsOf(third), saved.mid(0, 4));
    // A file the window wrote holds nothing it leaves out: no backup.
    EXPECT_FALSE(again.keepsBackup());
    EXPECT_FALSE(QFileInfo::exists(again.backupPath()));
}

TEST_F(DemoSessionTest, NothingSavedYetRestoresNothingAndSaysNothing)
{
    // Neither folder exists yet. That is no problem to report: canSave() is already true, and the
    // save on closing makes them.
    tpdemo::SessionFile file(m_dir.filePath(QStringLiteral("new/folder/demo.ini")));
    tpdemo::DemoMainWindow window(QStringLiteral("test"));
    window.setSessionFile(&file);

    EXPECT_FALSE(window.restoreSession(file));
    EXPECT_TRUE(file.canSave()) << file.saveProblem().toStdString();
    EXPECT_TRUE(window.notes().isEmpty()) << window.notes().join('\n').toStdString();
    EXPECT_TRUE(window.openPanels().isEmpty());
    window.close();
    EXPECT_TRUE(window.stateSaved()) << window.saveProblem().toStdString();
    EXPECT_TRUE(QFileInfo(file.path()).isFile());
}

TEST_F(DemoSessionTest, ADamagedOrForeignFileIsIgnoredWithANote)
{
    // A header the window accepts; the cases below add their damage after it.
    const QByteArray ours = "[window]\nformat=tradepanels demo 1\n";
    const struct
    {
        const char* name;
        // Where the bytes contain NULs the length is given too, since a plain C string would end
        // at the first one.
        QByteArray content;
        // False when the content is refused as a whole, true when a state was taken from it, even
        // with entries left out.
        bool restored;
        // In "damaged entries" the first of four tabs names no kind and the third an unknown one,
        // so both are dropped. The act tab with number x and the dal tab with number 100000 are
        // kept, and both get number 1.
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
        // Plain QSettings instead of a SessionFile, so the test is about how the window treats the
        // content and not about locks or backups.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));

        EXPECT_EQ(window.restoreSession(settings), c.restored);

        EXPECT_THAT(window.notes().join('\n').toStdString(), HasSubstr(c.note));
        // One line in the status bar however many notes; the label lists them.
        EXPECT_THAT(window.statusBar()->currentMessage().toStdString(),
                    HasSubstr(window.notes().constFirst().toStdString()));
        EXPECT_THAT(window.findChild<QLabel*>(QStringLiteral("notesLabel"))->toolTip().toStdString(),
                    HasSubstr(c.note));
        EXPECT_EQ(tabsOf(window), c.tabs);
        // Holds for the refused files, where the window keeps its default, and for the restored
        // ones, which say tradeType=1.
        EXPECT_EQ(window.tradeType(), nnservice::TRADER_TYPE_STOCK);
        // The next save replaces the window's part.
        EXPECT_TRUE(window.saveSession(settings)) << window.notes().join('\n').toStdString();
        QSettings reread(settingsPath(), QSettings::IniFormat);
        EXPECT_EQ(reread.value(QStringLiteral("window/format")).toString(),
                  QStringLiteral("tradepanels demo 1"));
    }
}

TEST_F(DemoSessionTest, DamagedEntriesKeepWhatCanBeReadAndNameWhatWasNot)
{
    // Area 0 has an unreadable tab count and two bad widget numbers. Its dal tab gets number 1
    // because x is no number, so the dal in area 1, which asks for 1, has to take 2. The [General]
    // entry belongs to no part of the window's state and is what a save would lose.
    const QByteArray saved = "[window]\nformat=tradepanels demo 1\ntradeType=1\n"
                             "[area0]\ntabs\\size=abc\ncurrentTab=3\n"
                             "tabs\\1\\kind=act\ntabs\\1\\number=-3\n"
                             "tabs\\2\\kind=dal\ntabs\\2\\number=x\n"
                             "tabs\\3\\kind=odr\ntabs\\3\\number=2\n"
                             "[area1]\ntabs\\size=2\ncurrentTab=2\ntabs\\1\\kind=pst\ntabs\\1\\number=1\n"
                             "tabs\\2\\kind=dal\ntabs\\2\\number=1\n"
                             "[General]\ncolour=blue\n";
    writeSettings(saved);
    {
        tpdemo::SessionFile file(settingsPath());
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        ASSERT_TRUE(window.restoreSession(file));
        window.setSessionFile(&file);

        // Every tab that names a kind comes back, each in its place.
        EXPECT_EQ(tabsOf(window), (QStringList{QString::fromUtf8("area 0: act #1 账号资金"),
                                               QString::fromUtf8("area 0: dal #1 当日成交"),
                                               QString::fromUtf8("area 0: odr #2 当日委托 (2)"),
                                               QString::fromUtf8("area 1: pst #1 当日持仓"),
                                               QString::fromUtf8("area 1: dal #2 当日成交 (2)")}));
        // A current tab one past the last is out of range, as any other.
        EXPECT_EQ(window.area(0)->currentIndex(), 0);
        // Tabs count from 0, so the 2 saved for two tabs is refused and the first tab stays
        // current.
        EXPECT_EQ(window.area(1)->currentIndex(), 0);
        const std::string notes = window.notes().join('\n').toStdString();
        // These are fragments, looked for in the joined notes, so neither their order nor further
        // notes matter. The last one shows that the user is told where the backup is.
        for (const char* note :
             {"[area0] tabs\\size=abc is not a tab count; the 3 tabs found were read",
              "[area0] tabs\\1\\number=-3 is not a widget number",
              "[area0] tabs\\2\\number=x is not a widget number",
              "[area0] currentTab=3 is not one of the area's 3 tabs",
              "[area1] currentTab=2 is not one of the area's 2 tabs",
              "[area1] tabs\\2: widget number 1 is taken; the tab got number 2",
              "holds entries this window does not use ([General] colour)", "demo.ini.bak"}) {
            EXPECT_THAT(notes, HasSubstr(note));
        }
        window.close();
        EXPECT_TRUE(window.stateSaved()) << window.saveProblem().toStdString();
    }
    // What the window did not take in is kept, byte for byte.
    QFile backup(settingsPath() + QStringLiteral(".bak"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // Compared with the raw bytes, so a backup written through QSettings, which formats and orders
    // entries its own way, would fail here.
    EXPECT_EQ(backup.readAll(), saved);
    QSettings reread(settingsPath(), QSettings::IniFormat);
    // The count abc has become the true one, 3.
    EXPECT_EQ(reread.value(QStringLiteral("area0/tabs/size")).toInt(), 3);
    // QSettings reads the [General] section as keys without a group, so this is the colour=blue
    // from above, now left to the backup.
    EXPECT_FALSE(reread.contains(QStringLiteral("colour")));

    // Many notes are one line in the status bar.
    QByteArray many = "[window]\nformat=tradepanels demo 1\ntradeType=1\n[area0]\ntabs\\size=65\n";
    // One entry more than the 64 read from an area: 64 unknown kinds and the note about the limit
    // already account for the 65 notes asked for below.
    for (int i = 1; i <= 65; ++i) {
        many += QStringLiteral("tabs\\%1\\kind=nokind%1\n").arg(i).toLatin1();
    }
    writeSettings(many);
    restart();
    tpdemo::SessionFile file(settingsPath());
    tpdemo::DemoMainWindow window(QStringLiteral("test"));
    ASSERT_TRUE(window.restoreSession(file));
    ASSERT_GE(window.notes().size(), 65);
    const QString message = window.statusBar()->currentMessage();
    // Only the first note is spelled out in the status bar; the second must not be, and the rest
    // are summed up as more notes.
    EXPECT_FALSE(message.contains(window.notes().at(1))) << message.toStdString();
    EXPECT_THAT(message.toStdString(), HasSubstr("more notes"));
}

TEST_F(DemoSessionTest, AKindNoLongerAllowedOrAuthorizedIsSkippedWithANoteInTheStatusBar)
{
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        // Set before the panels are opened, as chq is refused in stock.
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
        // The trade type the window already has, stock, wins over the credit saved in the file.
        ASSERT_TRUE(window.restoreSession(settings, /*keepTradeType=*/true));
        EXPECT_EQ(window.tradeType(), nnservice::TRADER_TYPE_STOCK);
        EXPECT_EQ(tabsOf(window), QStringList{QString::fromUtf8("area 0: dal #1 当日成交")});
        EXPECT_THAT(window.statusBar()->currentMessage().toStdString(),
                    HasSubstr("chq is not allowed under 股票 (0x1); its tab was not restored"));
    }

    // A user who lost the right for credit: the kinds that need it stay away.
    restart(testsupport::profileFromJson(R"({"tradeTypeRights": [1]})"));
    {
        // The start before this one restored but did not save, so the file still lists chq as the
        // first tab of area 0.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        ASSERT_TRUE(window.restoreSession(settings));
        // The saved trade type comes back even without the right to it. What the user loses is the
        // panel that needs the right; dal is still restored.
        EXPECT_EQ(window.tradeType(), nnservice::TRADER_TYPE_CREDIT);
        EXPECT_EQ(tabsOf(window), QStringList{QString::fromUtf8("area 0: dal #1 当日成交")});
        EXPECT_THAT(
            window.statusBar()->currentMessage().toStdString(),
            HasSubstr(
                "[area0] tabs\\1: no right for 头寸查询 (chq) under 信用 (0x8); its tab was not restored"));
    }
}

#ifdef Q_OS_UNIX
// Opening a pipe for reading waits for a writer, so code that tried to read the settings from one
// would hang. The mode lets its owner alone read and write it.
bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
#endif

TEST_F(DemoSessionTest, WhatStandsInPlaceOfTheFileIsNeverReadNorReplacedAndSaysSo)
{
    // Each makes what is at (or above) the path in a folder of its own and
    // names the settings file; an empty name: this system, or this user,
    // cannot have it.
    const struct
    {
        const char* name;
        std::function<QString(const QDir&)> make;
        const char* problem;
    } cases[] = {
        {"a folder",
         [](const QDir& dir) {
             return dir.mkdir(QStringLiteral("demo.ini")) ? dir.filePath("demo.ini") : QString();
         },
         "is a folder"},
#ifdef Q_OS_UNIX
        {"a pipe",
         [](const QDir& dir) {
             return makeFifo(dir.filePath("demo.ini")) ? dir.filePath("demo.ini") : QString();
         },
         "is not a regular file"},
        {"a link to a pipe",
         [](const QDir& dir) {
             // The entry at the settings path is a link, so the check has to look at what it leads
             // to.
             return makeFifo(dir.filePath("pipe")) &&
                            QFile::link(dir.filePath("pipe"), dir.filePath("demo.ini"))
                        ? dir.filePath("demo.ini")
                        : QString();
         },
         "is not a regular file"},
#endif
        {"a file where its folder would be",
         [](const QDir& dir) {
             // Opening for writing creates the blocker as a plain file, and no folder of that name
             // can be made in its place.
             QFile blocker(dir.filePath("blocker"));
             return blocker.open(QIODevice::WriteOnly) ? dir.filePath("blocker/demo.ini") : QString();
         },
         "cannot be made"},
        {"a read-only file",
         [](const QDir& dir) {
             QFile file(dir.filePath("demo.ini"));
             file.open(QIODevice::WriteOnly);
             // A valid state, so the refusal can only come from the permissions.
             file.write("[window]\nformat=tradepanels demo 1\ntradeType=1\n");
             file.close();
             // Whoever may write all the same (root) cannot have this case.
             return file.setPermissions(QFile::ReadOwner) && !QFileInfo(file).isWritable() ? file.fileName()
                                                                                           : QString();
         },
         "is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, since they put different things at the same name.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = c.make(QDir(dir.path()));
        if (path.isEmpty()) {
            std::cout << "[   SKIP   ] " << c.name << ": not on this system, or not for this user\n";
            continue;
        }
        const QFileInfo before(path);
        tpdemo::SessionFile file(path);

        EXPECT_FALSE(file.canSave());
        EXPECT_THAT(file.saveProblem().toStdString(), HasSubstr(c.problem));
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        // The result is not checked, as the cases need not agree: the read-only file holds a valid
        // state, a folder holds none.
        window.restoreSession(file);
        window.setSessionFile(&file);
        // Said at the start, in the status bar, while it can still be acted on.
        EXPECT_THAT(window.notes().join('\n').toStdString(), HasSubstr("will not be saved"));
        EXPECT_THAT(window.findChild<QLabel*>(QStringLiteral("notesLabel"))->text().toStdString(),
                    HasSubstr("State not saved"));
        // The close has to go through although nothing can be saved, and the window must then
        // report the same problem as the file did at the start.
        window.close();
        EXPECT_FALSE(window.stateSaved());
        EXPECT_THAT(window.saveProblem().toStdString(), HasSubstr(c.problem));
        const QFileInfo after(path);
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.size(), before.size());
        // Gives write access back before the temporary folder is removed: Windows, for one,
        // refuses to delete a read-only file.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(DemoSessionTest, AStaleDamagedOrForeignLockIsDealtWithAtOnce)
{
    // The lock lies beside the settings file as demo.ini.lock.
    const QString lock = settingsPath() + QStringLiteral(".lock");
    const struct
    {
        const char* name;
        // What a lock file holds when no live process owns it. A QLockFile starts with its owner's
        // process number, and 999999999 is far above those a system usually hands out.
        QByteArray content;
    } damaged[] = {
        {"empty", ""}, {"garbage", "\x01\x02not a lock\xff"}, {"a process that is gone", "999999999\nx\n"}};
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        {
            // Closed at the end of this block, so the bytes are on disk before the SessionFile
            // looks at the lock.
            QFile file(lock);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // Destroyed at the end of each turn, which gives its lock up so that the next content can
        // be put in place.
        tpdemo::SessionFile file(settingsPath());
        EXPECT_TRUE(file.canSave()) << file.saveProblem().toStdString();
        QString message;
        EXPECT_TRUE(file.save(tpdemo::SessionState(), message)) << message.toStdString();
    }

    // A second window on the file reads it but never saves over the first.
    tpdemo::SessionFile first(settingsPath());
    ASSERT_TRUE(first.canSave()) << first.saveProblem().toStdString();
    tpdemo::SessionFile second(settingsPath());
    EXPECT_TRUE(second.usedElsewhere());
    // The saves in the loop above left a state in the file, and the second window may read it
    // although it cannot save.
    EXPECT_TRUE(second.saved());
    EXPECT_THAT(second.saveProblem().toStdString(), HasSubstr("another window"));
    QString message;
    EXPECT_FALSE(second.save(tpdemo::SessionState(), message));
    // The refused attempt of the second must not have cost the first its lock.
    EXPECT_TRUE(first.save(tpdemo::SessionState(), message)) << message.toStdString();
}

TEST_F(DemoSessionTest, ClosingUnsavedAsksAndAFixedProblemSavesOnTheNextClose)
{
    const QString lock = settingsPath() + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkdir(lock)); // in the way of the lock
    tpdemo::SessionFile file(settingsPath());
    EXPECT_THAT(file.saveProblem().toStdString(), HasSubstr("is a folder"));
    tpdemo::DemoMainWindow window(QStringLiteral("test"));
    window.setSessionFile(&file);
    QStringList asked;
    bool closeAnyway = false;
    // The callback's result says whether to close without saving. It stays false here, so the
    // window has to remain open as long as the save fails.
    window.setAskToCloseUnsaved([&](const QString& problem) {
        asked << problem;
        return closeAnyway;
    });
    window.show();

    window.close();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.stateSaved());

    ASSERT_TRUE(QDir().rmdir(lock));
    // Nothing is opened anew: the same SessionFile has to try the lock again on this save. The
    // count of questions staying at 1 shows that a save that works does not ask.
    window.close();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.stateSaved()) << window.saveProblem().toStdString();
    EXPECT_TRUE(QFileInfo(settingsPath()).isFile());
}

TEST_F(DemoSessionTest, AFileTooLargeForAStateIsNotReadAndKeptWhenTheStateIsSaved)
{
    QByteArray large;
    // Adds small, well-formed groups until the size first passes the limit, so the file is turned
    // down for its size and not for its syntax.
    for (int i = 0; large.size() <= tpdemo::SessionFile::MaxFileSize; ++i) {
        large += "[g" + QByteArray::number(i) + "]\nk=v\n";
    }
    writeSettings(large);
    tpdemo::SessionFile file(settingsPath());
    EXPECT_FALSE(file.saved());
    EXPECT_THAT(file.notes().join('\n').toStdString(), HasSubstr("more than a saved state"));
    QString message;
    ASSERT_TRUE(file.save(tpdemo::SessionState(), message)) << message.toStdString();
    // An empty state takes little room, so this shows that the large content was replaced and not
    // merged into the new file.
    EXPECT_LT(QFileInfo(settingsPath()).size(), 1024);
    QFile backup(file.backupPath());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), large);
}

// The screen of the offscreen platform is 800x600; the window is let
// smaller than its usual minimum to show what fits.
class DemoGeometryTest : public DemoSessionTest
{
protected:
    // Has to come before the window is resized, because a widget cannot be made smaller than its
    // minimum. The 700x500 used below also has to fit the 800x600 screen.
    static void allowSmall(tpdemo::DemoMainWindow& window) { window.setMinimumSize(200, 150); }
};

TEST_F(DemoGeometryTest, TheWindowsPlaceSizeAndDockSizesComeBack)
{
    // Measured on the first window and kept outside its block: the later windows are compared with
    // these, and the geometry bytes are altered further down.
    QRect placed;
    QString docks;
    QByteArray geometry;
    {
        tpdemo::SessionFile file(settingsPath());
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        allowSmall(window);
        window.openStartLayout();
        window.setSessionFile(&file);
        window.setGeometry(30, 40, 700, 500);
        window.show();
        // A splitter is laid out as its window is shown, so events run before the sizes are set
        // and again before they are read.
        QCoreApplication::processEvents();
        tpdemo::DockAreas* areas = window.dockAreas();
        // Subtracting the third from the whole loses no pixel to rounding: a width of 700 would
        // give 233 and 467.
        areas->setSizes({areas->width() / 3, areas->width() - areas->width() / 3});
        // The numbers act as proportions: QSplitter stretches 50 to 300 over the space it has.
        static_cast<QSplitter*>(areas->widget(1))->setSizes({50, 300});
        QCoreApplication::processEvents();
        // Read back and not taken from the values set above, since the platform or minimum sizes
        // may have adjusted them.
        placed = window.geometry();
        docks = areas->saveSizes();
        geometry = window.saveGeometry();
        window.close();
        ASSERT_TRUE(window.stateSaved()) << window.saveProblem().toStdString();
    }
    restart();
    {
        tpdemo::SessionFile file(settingsPath());
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        allowSmall(window);
        // Larger than the 800x600 screen, so the comparison below holds only if the saved geometry
        // replaced this size.
        window.resize(1400, 860); // as the program starts it
        ASSERT_TRUE(window.restoreSession(file));
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.geometry(), placed);
        EXPECT_EQ(window.dockAreas()->saveSizes(), docks);
        EXPECT_TRUE(window.notes().isEmpty()) << window.notes().join('\n').toStdString();
    }

    // Saved on a screen twice as wide (or at half the pixel density):
    // QWidget refuses the geometry, the size still fits and comes back.
    QDataStream stream(&geometry, QIODevice::ReadWrite);
    // The sum is 46, each rectangle being four 32-bit numbers. Should Qt lay the bytes out
    // differently, the check of the width read there stops the test before anything is
    // overwritten.
    constexpr int screenWidthAt = 4 + 2 + 2 + 16 + 16 + 4 + 1 + 1; // after magic, version, rects, flags
    stream.device()->seek(screenWidthAt);
    qint32 width = 0;
    stream >> width;
    ASSERT_EQ(width, QGuiApplication::primaryScreen()->geometry().width());
    // Reading moved the position past the number, so it goes back before writing over it.
    stream.device()->seek(screenWidthAt);
    stream << qint32(2 * width);
    // Shows that Qt itself turns the altered bytes down, so a size that comes back below was not
    // taken from them.
    ASSERT_FALSE(QWidget().restoreGeometry(geometry));
    for (const QByteArray& bytes : {geometry, QByteArray("damaged")}) {
        SCOPED_TRACE(bytes.size());
        {
            // QSettings writes its changes out when it is destroyed at the end of this block,
            // before the SessionFile opens the path. The separately saved window/size is left
            // alone.
            QSettings settings(settingsPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("window/geometry"), bytes);
        }
        restart();
        tpdemo::SessionFile file(settingsPath());
        tpdemo::DemoMainWindow window(QStringLiteral("test"));
        allowSmall(window);
        window.resize(1400, 860);
        ASSERT_TRUE(window.restoreSession(file));
        // Only the size is compared; the position may differ as long as the window lies inside the
        // screen.
        EXPECT_EQ(window.size(), placed.size());
        EXPECT_TRUE(tpdemo::liesInsideScreen(&window));
    }

    // Without a size that fits, the window fits the screen it opens on.
    {
        // The geometry in the file is still the "damaged" one from the last turn of the loop, so
        // with a size too large for the screen neither value can be used.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("window/size"), QSize(3000, 2000));
    }
    restart();
    tpdemo::SessionFile file(settingsPath());
    tpdemo::DemoMainWindow window(QStringLiteral("test"));
    allowSmall(window);
    window.resize(1400, 860);
    ASSERT_TRUE(window.restoreSession(file));
    EXPECT_TRUE(tpdemo::liesInsideScreen(&window)) << window.width() << "x" << window.height();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // A tiny window would also lie inside the screen, so it has to fill a good part of it: with
    // 800 pixels available, more than 600.
    EXPECT_GT(window.width(), available.width() * 3 / 4);
}

} // namespace
