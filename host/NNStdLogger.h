#pragma once

#include "host/tradehost_export.h"

#include <log4cxx/logger.h>

/// \file
/// The terminal's standard logger.

/// The terminal's standard logger; see also CLogCenter.
extern TRADEHOST_EXPORT log4cxx::LoggerPtr g_NNStdLogger;
