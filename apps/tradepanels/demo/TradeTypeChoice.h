#pragma once

#include "host/EKoTraderType.h"

#include <QString>
#include <QVector>

namespace tpdemo {

// The trade types a user can switch to: every single bit from 0x1 to
// 0x40000000, then the combined value 0xc5dff.
QVector<nnservice::EKoTraderType> tradeTypeChoices();
// The display name of a trade type, or its hexadecimal value ("0x800") when
// it has none.
QString tradeTypeLabel(nnservice::EKoTraderType type);
// The display name with the value, "股票 (0x1)", or the value alone,
// "0x800", when there is no name: each written once.
QString tradeTypeText(nnservice::EKoTraderType type);
// Whether the value is one of tradeTypeChoices().
bool isTradeTypeChoice(int value);
// "0x1" style text.
QString hexText(int value);

} // namespace tpdemo
