#include "apps/tradepanels/TradeTypeNumber.h"

#include <QtGlobal>

namespace tpcli {

namespace {

constexpr qint64 maxTradeType = 0x7fffffff;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

TradeTypeNumber parseTradeTypeNumber(const QByteArray& text, int& value)
{
    int pos = 0;
    bool negative = false;
    if (text.startsWith('-')) {
        negative = true;
        pos = 1;
    }
    int base = 10;
    if (text.size() - pos >= 2 && text.at(pos) == '0' &&
        (text.at(pos + 1) == 'x' || text.at(pos + 1) == 'X')) {
        base = 16;
        pos += 2;
    }
    if (pos >= text.size()) {
        return TradeTypeNumber::Bad;
    }
    qint64 accumulated = 0;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigit(text.at(pos));
        if (digit < 0 || digit >= base) {
            return TradeTypeNumber::Bad;
        }
        if (!overflow) {
            accumulated = accumulated * base + digit;
            overflow = accumulated > maxTradeType;
        }
    }
    if (negative || overflow) {
        return TradeTypeNumber::OutOfRange;
    }
    value = static_cast<int>(accumulated);
    return TradeTypeNumber::Ok;
}

} // namespace tpcli
