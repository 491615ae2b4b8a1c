#pragma once

#include "host/EKoTraderType.h"

#include <QFlags>
#include <QString>

namespace ZR::detail {

// Whether the logged-in user is authorized for a panel kind whose allowed set
// is `allowed`, opened under trade type `type`. The host is asked about each
// bit of `allowed` in a fixed order and the first true answer wins; bits that
// are not in `allowed` are never asked about.
// askBit0x40000: the static form asks for 0x40000 at the end; the member form does not.
bool hasAuthTradeType(const QString& id, QFlags<nnservice::EKoTraderType> allowed,
                      nnservice::EKoTraderType type, bool askBit0x40000);

} // namespace ZR::detail
