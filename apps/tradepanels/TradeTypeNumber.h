#pragma once

#include <QByteArray>

namespace tpcli {

enum class TradeTypeNumber
{
    Ok,
    Bad,
    OutOfRange
};

// Reads a trade type written as decimal or "0x"/"0X" hexadecimal digits, 0 to
// 0x7fffffff, with no sign and no spaces. Any length is safe: digits are
// accumulated with saturation. A leading minus sign reads as out of range
// ("-0" included: trade types are unsigned); anything else that is not a
// digit is Bad. Sets value only on Ok.
TradeTypeNumber parseTradeTypeNumber(const QByteArray& text, int& value);

} // namespace tpcli
