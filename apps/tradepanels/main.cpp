// tradepanels: the command-line program around the library's panel catalogue.
#include "apps/tradepanels/CatalogueCommand.h"
#include "apps/tradepanels/CommandLine.h"
#include "apps/tradepanels/HighDpiScaling.h"
#include "apps/tradepanels/Invocation.h"
#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/QueryCommand.h"
#include "apps/tradepanels/demo/Demo.h"
#include "apps/tradepanels/demo/SessionFile.h"
#include "apps/tradepanels/demo/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    tpcli::useBinaryStandardStreams();
    tpcli::enableHighDpiScaling();
    QCoreApplication::setApplicationName(QStringLiteral("tradepanels"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRADEPANELS_PROGRAM_VERSION));

    // The command line is checked under a core application, so that help and
    // usage errors need no display even for demo.
    tpcli::Invocation invocation;
    {
        QCoreApplication parsing(argc, argv);
        const int status = tpcli::parseCommandLine(QCoreApplication::arguments(), invocation);
        if (status >= 0) {
            return status;
        }
    }

    tpcli::configureLogging();
    // The demo starts from the profile its saved state names unless it is
    // given one.
    std::unique_ptr<tpdemo::SessionFile> demoSettings;
    QStringList demoNotes;
    QString profilePath = invocation.profilePath;
    if (invocation.command == tpcli::Invocation::Command::Demo) {
        demoSettings = tpcli::openDemoSettings(invocation);
        profilePath = tpcli::demoProfilePath(invocation, demoSettings.get(), demoNotes);
    }
    // Before any window system is reached: a broken profile is reported the
    // same way for every command, display or not.
    // A --profile name is opened by its bytes, which decoding may not keep.
    const QByteArray localProfilePath = profilePath == invocation.profilePath
                                            ? tpcli::localOptionValue(argc, argv, "profile", profilePath)
                                            : QByteArray();
    if (!tpcli::installProfile(profilePath, localProfilePath)) {
        return 2;
    }

    if (invocation.command == tpcli::Invocation::Command::Demo) {
        if (!invocation.screenshotPath.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        if (!tpcli::beginDisplayGuard()) {
            return 2;
        }
        QApplication app(argc, argv);
        tpcli::endDisplayGuard();
        tpdemo::installDemoTranslations(
            app, tpdemo::chooseDemoLanguage(invocation.language, QLocale::system().uiLanguages()));
        tpcli::DemoOptions options;
        options.profileLabel = profilePath.isEmpty()
                                   ? QCoreApplication::translate("tpcli::Demo", "built-in sample")
                                   : QDir::toNativeSeparators(profilePath);
        options.profilePath = profilePath.isEmpty() ? QString() : QFileInfo(profilePath).absoluteFilePath();
        options.screenshotPath = invocation.screenshotPath;
        options.introspectPath = invocation.introspectPath;
        options.tradeType = static_cast<nnservice::EKoTraderType>(invocation.tradeType);
        options.tradeTypeGiven = invocation.tradeTypeGiven;
        options.restore = invocation.restore;
        options.notes = demoNotes;
        return tpcli::runDemo(options, demoSettings.get());
    }

    QCoreApplication app(argc, argv);
    if (invocation.command == tpcli::Invocation::Command::Catalogue) {
        return tpcli::runCatalogue(invocation.json, stdout, stderr);
    }
    return tpcli::runQuery(stdin, stdout, stderr);
}
