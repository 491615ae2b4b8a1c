#include "apps/tradepanels/QueryLine.h"

#include "apps/tradepanels/TradeTypeNumber.h"

namespace tpcli {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF,
// no truncated sequence. QString::fromUtf8 would silently substitute these.
bool isValidUtf8(const char* data, int size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* end = p + size;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            if (c == 0xe0) {
                low = 0xa0; // overlong
            } else if (c == 0xed) {
                high = 0x9f; // surrogates
            }
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            if (c == 0xf0) {
                low = 0x90; // overlong
            } else if (c == 0xf4) {
                high = 0x8f; // above U+10FFFF
            }
        } else {
            return false;
        }
        if (end - p < length) {
            return false;
        }
        if (p[1] < low || p[1] > high) {
            return false;
        }
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xbf) {
                return false;
            }
        }
        p += length;
    }
    return true;
}

// C0 controls, DEL and the C1 controls U+0080..U+009F (NEL among them).
// These are exactly the characters of category Cc (QChar::Other_Control),
// tested by range rather than by a category look-up per character.
bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool parseQueryLine(const QByteArray& line, QString& id, int& tradeType, QString& error)
{
    QByteArray text = line;
    if (text.endsWith('\r')) {
        text.chop(1);
    }
    if (text.isEmpty()) {
        error = QStringLiteral("empty line");
        return false;
    }
    const int tab = text.indexOf('\t');
    if (tab < 0) {
        error = QStringLiteral("no tab between identifier and trade type");
        return false;
    }
    if (text.indexOf('\t', tab + 1) >= 0) {
        error = QStringLiteral("more than one tab");
        return false;
    }
    const QByteArray numberBytes = text.mid(tab + 1);
    if (tab == 0) {
        error = QStringLiteral("empty identifier");
        return false;
    }
    if (!isValidUtf8(text.constData(), tab)) {
        error = QStringLiteral("identifier is not valid UTF-8");
        return false;
    }
    // With its size: the QByteArray overload would stop at a NUL byte.
    const QString decoded = QString::fromUtf8(text.constData(), tab);
    if (hasControlCharacter(decoded)) {
        error = QStringLiteral("control character in identifier");
        return false;
    }
    if (numberBytes.isEmpty()) {
        error = QStringLiteral("missing trade type");
        return false;
    }
    int value = 0;
    switch (parseTradeTypeNumber(numberBytes, value)) {
    case TradeTypeNumber::Bad:
        error = QStringLiteral("trade type is not a decimal or 0x hexadecimal number");
        return false;
    case TradeTypeNumber::OutOfRange:
        error = QStringLiteral("trade type out of range (0 to 0x7fffffff)");
        return false;
    case TradeTypeNumber::Ok:
        break;
    }
    id = decoded;
    tradeType = value;
    return true;
}

} // namespace tpcli
