// tradepanels: the command-line program around the library's panel catalogue.
#include "apps/tradepanels/CatalogueCommand.h"
#include "apps/tradepanels/CommandLine.h"
#include "apps/tradepanels/DemoCommand.h"
#include "apps/tradepanels/HighDpiScaling.h"
#include "apps/tradepanels/Invocation.h"
#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/QueryCommand.h"

#include <QCoreApplication>

#include <cstdio>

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
    if (invocation.command == tpcli::Invocation::Command::Demo) {
        return tpcli::runDemo(invocation, argc, argv);
    }
    // Before anything is read: a broken profile is reported the same way for
    // every command. A --profile name is opened by its bytes, which decoding
    // may not keep.
    if (!tpcli::installProfile(invocation.profilePath,
                               tpcli::localOptionValue(argc, argv, "profile", invocation.profilePath))) {
        return 2;
    }

    QCoreApplication app(argc, argv);
    if (invocation.command == tpcli::Invocation::Command::Catalogue) {
        return tpcli::runCatalogue(invocation.json, stdout, stderr);
    }
    return tpcli::runQuery(stdin, stdout, stderr);
}
