#include "apps/tradepanels/ProgramSupport.h"

#include "host/standin/Profile.h"
#include "host/standin/ProfileLoader.h"

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

#include <memory>

namespace tpcli {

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
    auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("tradepanels: %p %c: %m%n"));
    auto appender =
        std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemErr());
    log4cxx::helpers::Pool pool;
    appender->activateOptions(pool);
    log4cxx::BasicConfigurator::configure(appender);
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
}

bool installProfile(const QString& path)
{
    if (path.isEmpty()) {
        tradehost::ProfileLoader::install(tradehost::ProfileLoader::sample());
        return true;
    }
    tradehost::Profile profile;
    QString error;
    if (!tradehost::ProfileLoader::fromFile(path, profile, &error)) {
        printError(error);
        return false;
    }
    tradehost::ProfileLoader::install(profile);
    return true;
}

} // namespace tpcli
