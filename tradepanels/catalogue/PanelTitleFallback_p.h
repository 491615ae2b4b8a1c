#pragma once

#include "host/EKoTraderType.h"

#include <QString>

namespace ZR::detail {

// The caption of an identifier that no rule names, or whose rule does not
// apply under `type`: for "kind|number", the trade type `number` names (with
// a few captions of their own under quick trading); "" for anything else.
// `pemvaro` is the user's answer, asked once by getTitle().
QString fallbackTitle(const QString& id, nnservice::EKoTraderType type, bool pemvaro);

} // namespace ZR::detail
