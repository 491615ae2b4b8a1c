#pragma once

#include "host/EKoTraderType.h"
#include "tradepanels/tradepanels_export.h"

#include <QString>

/// \file
/// Captions of the panel kinds ([docs/catalogue.md](../../docs/catalogue.md)).

namespace ZR {

/// The display caption of a panel kind under a trade type; "" when the kind
/// has none.
TRADEPANELS_EXPORT QString getTitle(const QString& id, nnservice::EKoTraderType type);

/// The caption of the order panel "opt" under a trade type; it also depends
/// on the user's role and scripting modules.
TRADEPANELS_EXPORT QString getOptPanelName(nnservice::EKoTraderType type);

} // namespace ZR
