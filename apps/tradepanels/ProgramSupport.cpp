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
