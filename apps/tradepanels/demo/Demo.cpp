#include "apps/tradepanels/demo/Demo.h"

#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoStyle.h"
#include "apps/tradepanels/demo/Introspection.h"
#include "apps/tradepanels/demo/ScreenFit.h"
#include "apps/tradepanels/demo/SessionState.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <QApplication>
#include <QPixmap>
#include <QSettings>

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

std::unique_ptr<QSettings> openDemoSettings(const Invocation& invocation)
{
    if (!invocation.settingsPath.isEmpty()) {
        return std::make_unique<QSettings>(invocation.settingsPath, QSettings::IniFormat);
    }
    if (!invocation.screenshotPath.isEmpty()) {
        return nullptr;
    }
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("tradepanels"), QStringLiteral("demo"));
}

QString demoProfilePath(const Invocation& invocation, QSettings* settings, QStringList& notes)
{
    if (!invocation.profilePath.isEmpty() || !settings || !invocation.restore) {
        return invocation.profilePath;
    }
    tpdemo::SessionState state;
    QString message;
    QStringList ignored; // the window reads the state again and reports
    if (!tpdemo::SessionState::read(*settings, tpdemo::DemoMainWindow::AreaCount, state, message, ignored) ||
        state.profilePath.isEmpty()) {
        return QString();
    }
    tradehost::Profile profile;
    QString error;
    if (!tradehost::ProfileLoader::fromFile(state.profilePath, profile, &error)) {
        notes << QStringLiteral("Saved profile not loaded (%1); the built-in sample is used").arg(error);
        return QString();
    }
    return state.profilePath;
}

int runDemo(const DemoOptions& options, QSettings* settings)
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
    const bool restored =
        settings && options.restore && window.restoreSession(*settings, options.tradeTypeGiven);
    if (!restored) {
        window.openStartLayout();
    }
    for (const QString& note : window.notes()) {
        printError(note);
    }
    window.setSessionSettings(settings);

    tpdemo::Introspection* introspection = nullptr;
    if (!options.introspectPath.isEmpty()) {
        introspection = new tpdemo::Introspection(&window, options.introspectPath); // a child of the window
    }
    if (options.screenshotPath.isEmpty()) {
        if (!restored) {
            tpdemo::fitIntoScreen(&window);
        }
        window.show();
        return QApplication::exec();
    }

    window.resize(screenshotWidth, screenshotHeight);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    for (int i = 0; i < settleRounds; ++i) {
        QApplication::processEvents();
    }
    const QPixmap pixmap = window.grab();
    if (introspection && !introspection->write(QStringLiteral("screenshot"))) {
        return 1;
    }
    window.close(); // saves, as closing an interactive window does
    if (!pixmap.save(options.screenshotPath, "PNG")) {
        printError(QStringLiteral("cannot write screenshot %1").arg(options.screenshotPath));
        return 1;
    }
    return 0;
}

} // namespace tpcli
