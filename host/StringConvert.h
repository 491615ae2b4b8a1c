#pragma once

#include "host/tradehost_export.h"

#include <QString>

#include <string>

namespace VQ {

// The text of a host byte string (UTF-8) as QString.
TRADEHOST_EXPORT QString sToQs(const std::string& s);

} // namespace VQ
