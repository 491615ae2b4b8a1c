#pragma once

#include "host/tradehost_export.h"

#include <QString>

#include <string>

/// \file
/// Conversion of the host's byte strings.

namespace VQ {

/// The text of a host byte string (UTF-8) as QString.
TRADEHOST_EXPORT QString sToQs(const std::string& s);

} // namespace VQ
