#pragma once

#include "host/EKoTraderType.h"
#include "tradepanels/tradepanels_export.h"

#include <QString>
#include <QStringList>

/// \file
/// Names of the trade types, for display and for the command line.

namespace ZR {

/// The display name of a single trade type ("股票" for 0x1 and so on);
/// "" for a value that has none.
TRADEPANELS_EXPORT QString tradeTypeDisplayName(nnservice::EKoTraderType type);

/// The enumerator name of a single trade type ("TRADER_TYPE_STOCK"); "" for
/// a value that is not one bit of 0x1 to 0x40000000.
TRADEPANELS_EXPORT QString tradeTypeName(nnservice::EKoTraderType type);

/// The enumerator names of the bits of a set, lowest bit first.
TRADEPANELS_EXPORT QStringList tradeTypeNames(QFlags<nnservice::EKoTraderType> types);

} // namespace ZR
