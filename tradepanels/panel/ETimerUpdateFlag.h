#pragma once

#include <QFlags>

namespace ZR {

// What a periodic refresh (ITradeDockableWidget::onTimer) should update.
// The library itself only ever passes the empty set.
enum ETimerUpdateFlag : int
{
    TUF_NONE = 0,
    TUF_QUOTE = 0x1,   // market data
    TUF_TRADE = 0x2,   // orders, deals, positions
    TUF_ACCOUNT = 0x4, // funds and account state
};

using TimerUpdateFlags = QFlags<ETimerUpdateFlag>;

} // namespace ZR

Q_DECLARE_OPERATORS_FOR_FLAGS(ZR::TimerUpdateFlags)
