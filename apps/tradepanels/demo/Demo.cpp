#include "apps/tradepanels/demo/Demo.h"

#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoStyle.h"
#include "apps/tradepanels/demo/Introspection.h"
#include "apps/tradepanels/demo/ScreenFit.h"
#include "apps/tradepanels/demo/SessionFile.h"
#include "apps/tradepanels/demo/SessionState.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QUuid>

namespace tpcli {

namespace {

// A fixed size, so that screenshots of different runs compare; also the
// first size of an interactive window, within the screen.
constexpr int screenshotWidth = 1400;
constexpr int screenshotHeight = 860;
// Rounds of event processing that let the layouts, the tables and the badge
// settle before rendering.
constexpr int settleRounds = 3;

} // namespace

std::unique_ptr<tpdemo::SessionFile> openDemoSettings(const Invocation& invocation)
{
    if (!invocation.settingsPath.isEmpty()) {
        return std::make_unique<tpdemo::SessionFile>(invocation.settingsPath);
    }
    if (!invocation.screenshotPath.isEmpty()) {
        return nullptr;
    }
    // QSettings reads the file it is opened on, which may be a pipe: it is
    // asked only for its folder, through a name no file has.
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tradepanels"),
                          QUuid::createUuid().toString(QUuid::WithoutBraces));
    return std::make_unique<tpdemo::SessionFile>(QFileInfo(probe.fileName()).absolutePath() +
                                                 QStringLiteral("/demo.ini"));
}

QString demoProfilePath(const Invocation& invocation, tpdemo::SessionFile* settings, QStringList& notes)
{
    if (!invocation.profilePath.isEmpty() || !settings || !settings->saved() || !invocation.restore) {
        return invocation.profilePath;
    }
    tpdemo::SessionState state;
    QString message;
    QStringList ignored; // the window reads the state again and reports
    if (!tpdemo::SessionState::read(*settings->saved(), tpdemo::DemoMainWindow::AreaCount, state, message,
                                    ignored) ||
        state.profilePath.isEmpty()) {
        return QString();
    }
    // A pipe or a device would block the loader, or never end.
    const QFileInfo info(state.profilePath);
    if (info.exists() && !info.isFile()) {
        notes << QCoreApplication::translate(
                     "tpcli::Demo", "Saved profile not loaded (%1 is not a regular file); the built-in "
                                    "sample is used")
                     .arg(QDir::toNativeSeparators(state.profilePath));
        return QString();
    }
    tradehost::Profile profile;
    QString error;
    if (!tradehost::ProfileLoader::fromFile(state.profilePath, profile, &error)) {
        notes << QCoreApplication::translate("tpcli::Demo",
                                             "Saved profile not loaded (%1); the built-in sample is used")
                     .arg(error);
        return QString();
    }
    return state.profilePath;
}

int runDemo(const DemoOptions& options, tpdemo::SessionFile* settings)
{
    // Only tests read the stand-in's record of host questions; in the
    // program it would grow by a question per account look-up.
    tradehost::HostCallRecord::instance().setEnabled(false);
    tpdemo::applyDemoStyle(*qApp);
    tpdemo::DemoMainWindow window(options.profileLabel, options.tradeType);
    window.setProfilePath(options.profilePath);
    window.resize(screenshotWidth, screenshotHeight);
    for (const QString& note : options.notes) {
        window.addNote(note);
    }
    if (settings) {
        const auto notes = settings->notes();
        for (const QString& note : notes) {
            window.addNote(note);
        }
    }
    const bool restored =
        settings && options.restore && window.restoreSession(*settings, options.tradeTypeGiven);
    if (settings && !options.restore && settings->saved()) {
        settings->keepBackup(); // not read, so not to be lost by the save
    }
    if (!restored) {
        window.openStartLayout();
    }
    window.setSessionFile(settings);
    const auto notes = window.notes();
    for (const QString& note : notes) {
        printError(note);
    }

    tpdemo::Introspection* introspection = nullptr;
    if (!options.introspectPath.isEmpty()) {
        introspection = new tpdemo::Introspection(&window, options.introspectPath); // a child of the window
    }
    // The state not saved is said where the window was, and here.
    const auto finished = [&window](int status) {
        if (!window.stateSaved()) {
            printError(window.saveProblem());
            return status == 0 ? DemoStateNotSaved : status;
        }
        return status;
    };
    if (options.screenshotPath.isEmpty()) {
        if (!restored) {
            tpdemo::fitIntoScreen(&window);
        }
        // Closing with the state unsaved asks first, so that the user can
        // make room, or close another window first, and close again.
        window.setAskToCloseUnsaved([&window](const QString& problem) {
            return QMessageBox::warning(
                       &window, tpdemo::DemoMainWindow::tr("State not saved"),
                       tpdemo::DemoMainWindow::tr("%1.\n\nClose the window all the same?").arg(problem),
                       QMessageBox::Close | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Close;
        });
        window.show();
        return finished(QApplication::exec());
    }

    window.resize(screenshotWidth, screenshotHeight);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    for (int i = 0; i < settleRounds; ++i) {
        QApplication::processEvents();
    }
    const QPixmap pixmap = window.grab();
    if (introspection) {
        // A report that cannot be written says so and ends nothing.
        introspection->write(QStringLiteral("screenshot"));
    }
    window.close(); // saves, as closing an interactive window does
    if (!pixmap.save(options.screenshotPath, "PNG")) {
        printError(QStringLiteral("cannot write screenshot %1").arg(options.screenshotPath));
        return finished(1);
    }
    return finished(0);
}

} // namespace tpcli
