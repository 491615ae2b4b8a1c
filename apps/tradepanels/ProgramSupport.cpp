#include "apps/tradepanels/ProgramSupport.h"

#include "host/standin/Profile.h"
#include "host/standin/ProfileLoader.h"

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include <QFile>
#include <QtGlobal>

#include <cstdlib>
#include <memory>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace tpcli {

void useBinaryStandardStreams()
{
#ifdef _WIN32
    for (std::FILE* stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
    }
#endif
}

bool writeText(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream) ==
           static_cast<size_t>(bytes.size());
}

void printError(const QString& message)
{
    writeText(stderr, QStringLiteral("tradepanels: ") + message + QLatin1Char('\n'));
    std::fflush(stderr);
}

namespace {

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

} // namespace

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

void configureLogging()
{
    // "\n" rather than %n, which is "\r\n" on Windows: the program's lines
    // end alike everywhere.
    auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("tradepanels: %p %c: %m\n"));
    auto appender =
        std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemErr());
    log4cxx::helpers::Pool pool;
    appender->activateOptions(pool);
    log4cxx::BasicConfigurator::configure(appender);
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
}

bool installProfile(const QString& path, const QByteArray& localPath)
{
    if (path.isEmpty()) {
        tradehost::ProfileLoader::install(tradehost::ProfileLoader::sample());
        return true;
    }
    tradehost::Profile profile;
    QString error;
    const bool read = localPath.isEmpty()
                          ? tradehost::ProfileLoader::fromFile(path, profile, &error)
                          : tradehost::ProfileLoader::fromLocalFile(localPath, profile, &error);
    if (!read) {
        printError(error);
        return false;
    }
    tradehost::ProfileLoader::install(profile);
    return true;
}

QByteArray localOptionValue(int argc, const char* const* argv, const char* name, const QString& value)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    Q_UNUSED(name)
    Q_UNUSED(value)
    return QByteArray();
#else
    const QByteArray option = QByteArray("--") + name;
    const QByteArray assigned = option + '=';
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        QByteArray candidate;
        if (arg == option && i + 1 < argc) {
            candidate = QByteArray(argv[i + 1]);
        } else if (arg.startsWith(assigned)) {
            candidate = arg.mid(assigned.size());
        } else {
            continue;
        }
        if (QFile::decodeName(candidate) == value) {
            return candidate;
        }
    }
    return QByteArray();
#endif
}

} // namespace tpcli
