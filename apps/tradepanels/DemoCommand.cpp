#include "apps/tradepanels/DemoCommand.h"

#include "apps/tradepanels/Invocation.h"
#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoStyle.h"
#include "apps/tradepanels/demo/Introspection.h"
#include "apps/tradepanels/demo/ScreenFit.h"
#include "apps/tradepanels/demo/SessionFile.h"
#include "apps/tradepanels/demo/SessionState.h"
#include "apps/tradepanels/demo/Translations.h"
#include "host/EKoTraderType.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <cstdlib>
#include <memory>
#include <optional>

namespace tpcli {

namespace {

// A fixed size, so that screenshots of different runs compare; also the
// first size of an interactive window, within the screen.
constexpr int screenshotWidth = 1400;
constexpr int screenshotHeight = 860;
// Rounds of event processing that let the layouts, the tables and the badge
// settle before rendering.
constexpr int settleRounds = 3;

struct DemoOptions
{
    QString profileLabel;   // how the installed profile is named in the window
    QString profilePath;    // the installed profile's file, kept in the state; empty: the sample
    QString screenshotPath; // empty: run the window interactively
    QString introspectPath; // non-empty: write widget reports there
    nnservice::EKoTraderType tradeType = nnservice::TRADER_TYPE_STOCK;
    bool tradeTypeGiven = false; // the trade type wins over the saved one
    bool restore = true;         // start from the saved state, when there is one
    QStringList notes;           // shown in the status bar from the start
};

QtMessageHandler g_previousHandler = nullptr;

bool usesX11(const QString& platform)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt's default here; other platforms (offscreen, vnc, ...) are the user's
    // own choice.
    return platform.isEmpty() || platform.startsWith(QLatin1String("xcb"));
#else
    Q_UNUSED(platform);
    return false;
#endif
}

void printNoDisplay(const QString& reason)
{
    printError(QStringLiteral("demo: %1; use --screenshot FILE.png to render the window to a file, or run "
                              "with QT_QPA_PLATFORM=offscreen")
                   .arg(reason));
}

// Qt reports a window system it cannot open as a fatal message, then aborts.
void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
        printNoDisplay(
            usesX11(platform)
                ? QStringLiteral("cannot open the display \"%1\"").arg(qEnvironmentVariable("DISPLAY"))
                : QStringLiteral("cannot start the window system \"%1\"").arg(platform));
        std::_Exit(2);
    }
    g_previousHandler(type, context, message);
}

// Before the QApplication: when the window system Qt will use is known to
// be out of reach (X11 without DISPLAY), says how to run without a display
// and returns false. Until endDisplayGuard(), a window system that Qt still
// fails to open (a DISPLAY with no server behind it) ends the program the
// same way, with status 2, instead of Qt's abort.
bool beginDisplayGuard()
{
    if (usesX11(qEnvironmentVariable("QT_QPA_PLATFORM")) && qEnvironmentVariableIsEmpty("DISPLAY")) {
        printNoDisplay(QStringLiteral("no display (DISPLAY is not set)"));
        return false;
    }
    g_previousHandler = qInstallMessageHandler(exitOnFatal);
    return true;
}

void endDisplayGuard()
{
    qInstallMessageHandler(g_previousHandler);
}

// The settings file the window keeps its state in: the file given, else for
// an interactive run the user's own (where QSettings keeps organization
// "tradepanels", application "demo", INI); null for a screenshot run without
// a file, which keeps none. Opening takes the file's lock and reads it,
// within a second whatever is in the way.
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

// Why the profile the saved state names is not used. Said once the language
// is loaded, which is after the profile had to be chosen.
struct ProfileNote
{
    enum class Reason
    {
        NotAFile,
        NotLoaded
    };
    Reason reason = Reason::NotLoaded;
    QString detail; // the file, or the loader's message
};

QString noteText(const ProfileNote& note)
{
    if (note.reason == ProfileNote::Reason::NotAFile) {
        return QCoreApplication::translate(
                   "tpcli::DemoCommand",
                   "Saved profile not loaded (%1 is not a regular file); the built-in sample is used")
            .arg(note.detail);
    }
    return QCoreApplication::translate("tpcli::DemoCommand",
                                       "Saved profile not loaded (%1); the built-in sample is used")
        .arg(note.detail);
}

// The profile file to start with: the one given, else the one the saved
// state names when the state is restored and the file still loads (else a
// note, and the built-in sample); empty for the sample.
QString demoProfilePath(const Invocation& invocation, tpdemo::SessionFile* settings,
                        std::optional<ProfileNote>& note)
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
        note = ProfileNote{ProfileNote::Reason::NotAFile, QDir::toNativeSeparators(state.profilePath)};
        return QString();
    }
    tradehost::Profile profile;
    QString error;
    if (!tradehost::ProfileLoader::fromFile(state.profilePath, profile, &error)) {
        note = ProfileNote{ProfileNote::Reason::NotLoaded, error};
        return QString();
    }
    return state.profilePath;
}

// Runs the window; needs a QApplication and an installed profile. With
// settings it restores from them (when options.restore) and saves to them
// when the window closes.
int runWindow(const DemoOptions& options, tpdemo::SessionFile* settings)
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
    // Painted once, into the image that is saved: while the window settles
    // its updates are off, so that no backing store of the window's size
    // is painted beside the image (4.8 MB at 1400x860).
    window.setUpdatesEnabled(false);
    window.show();
    for (int i = 0; i < settleRounds; ++i) {
        QApplication::processEvents();
    }
    window.setUpdatesEnabled(true);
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

} // namespace

int runDemo(const Invocation& invocation, int& argc, char** argv)
{
    const std::unique_ptr<tpdemo::SessionFile> settings = openDemoSettings(invocation);
    std::optional<ProfileNote> profileNote;
    const QString profilePath = demoProfilePath(invocation, settings.get(), profileNote);
    // Before any window system is reached: a broken profile is reported the
    // same way for every command, display or not.
    // A --profile name is opened by its bytes, which decoding may not keep.
    const QByteArray localProfilePath = profilePath == invocation.profilePath
                                            ? localOptionValue(argc, argv, "profile", profilePath)
                                            : QByteArray();
    if (!installProfile(profilePath, localProfilePath)) {
        return 2;
    }

    if (!invocation.screenshotPath.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!beginDisplayGuard()) {
        return 2;
    }
    QApplication app(argc, argv);
    endDisplayGuard();
    tpdemo::installDemoTranslations(
        app, tpdemo::chooseDemoLanguage(invocation.language, QLocale::system().uiLanguages()));
    DemoOptions options;
    options.profileLabel = profilePath.isEmpty()
                               ? QCoreApplication::translate("tpcli::DemoCommand", "built-in sample")
                               : QDir::toNativeSeparators(profilePath);
    options.profilePath = profilePath.isEmpty() ? QString() : QFileInfo(profilePath).absoluteFilePath();
    options.screenshotPath = invocation.screenshotPath;
    options.introspectPath = invocation.introspectPath;
    options.tradeType = static_cast<nnservice::EKoTraderType>(invocation.tradeType);
    options.tradeTypeGiven = invocation.tradeTypeGiven;
    options.restore = invocation.restore;
    if (profileNote) {
        options.notes << noteText(*profileNote);
    }
    return runWindow(options, settings.get());
}

} // namespace tpcli
