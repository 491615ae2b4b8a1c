#pragma once

#include <QFlags>

namespace ZR {

/// \file
/// What a periodic refresh of a panel updates.

/// What a periodic refresh (ITradeDockableWidget::onTimer) should update.
/// The library itself only ever passes the empty set.
enum ETimerUpdateFlag : int
{
    TUF_NONE = 0,      ///< nothing in particular
    TUF_QUOTE = 0x1,   ///< market data
    TUF_TRADE = 0x2,   ///< orders, deals, positions
    TUF_ACCOUNT = 0x4, ///< funds and account state
};

/// A set of ETimerUpdateFlag values.
using TimerUpdateFlags = QFlags<ETimerUpdateFlag>;

} // namespace ZR

Q_DECLARE_OPERATORS_FOR_FLAGS(ZR::TimerUpdateFlags)
