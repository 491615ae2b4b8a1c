#pragma once

#include "host/tradehost_export.h"

#include <log4cxx/logger.h>

// The terminal's standard logger.
extern TRADEHOST_EXPORT log4cxx::LoggerPtr g_NNStdLogger;
