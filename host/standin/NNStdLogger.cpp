#include "host/NNStdLogger.h"

// No appender of its own: the process's log4cxx configuration decides.
log4cxx::LoggerPtr g_NNStdLogger = log4cxx::Logger::getLogger("NNStd");
