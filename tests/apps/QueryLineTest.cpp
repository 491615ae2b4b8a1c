/*
 * Feeds parseQueryLine two tables, one of lines it must accept and one of lines it must refuse,
 * and checks what it leaves in its output arguments. An accepted line is an identifier, one tab
 * and a trade type in decimal or hex, with an optional carriage return at the end. For a refused
 * line the parser must return false, put a telling word in the error and leave identifier and
 * trade type as the caller had them.
 */
#include "apps/tradepanels/QueryLine.h"

#include <gtest/gtest.h>

namespace {

using tpcli::parseQueryLine;

// A negative size lets QByteArray measure the text up to its first NUL. Cases with an embedded NUL
// pass the length instead, as in bytes("a\0b\t1", 5), where measuring would keep just the "a".
QByteArray bytes(const char* text, int size = -1)
{
    return size < 0 ? QByteArray(text) : QByteArray(text, size);
}

TEST(QueryLine, AcceptsWellFormedLines)
{
    struct Case
    {
        QByteArray line;
        QString id;
        int tradeType;
    };
    const Case cases[] = {
        {"act\t1", "act", 1},
        {"act\t0", "act", 0},
        {"act\t2147483647", "act", 0x7fffffff},
        {"act\t0x7fffffff", "act", 0x7fffffff},
        {"act\t0X7FFFFFFF", "act", 0x7fffffff},
        {"act\t0xc5dff", "act", 0xc5dff},
        {"act\t007", "act", 7},
        {"act\t0x00000000000001", "act", 1},
        {"act\t1\r", "act", 1},   // CRLF input
        {"pst|1\t1", "pst|1", 1}, // fall-back identifiers
        {" act \t1", " act ", 1}, // the identifier is not trimmed
        {"\xe7\xaf\xae\xe5\xad\x90\t8", QString::fromUtf8("\xe7\xaf\xae\xe5\xad\x90"), 8},
        {"\xf0\x9f\x98\x80\t1", QString::fromUtf8("\xf0\x9f\x98\x80"), 1}, // outside the BMP
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        QString id;
        // No case expects -1 or an empty identifier, so a parse that returns true without writing
        // its outputs still fails.
        int tradeType = -1;
        QString error;
        EXPECT_TRUE(parseQueryLine(c.line, id, tradeType, error)) << error.toStdString();
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(tradeType, c.tradeType);
    }
}

TEST(QueryLine, RejectsMalformedLinesWithAReasonAndLeavesOutputsAlone)
{
    struct Case
    {
        QByteArray line;
        const char* reason; // a word the message must hold
    };
    // The expected word also fixes which check wins. A lone "\r" is empty because one trailing
    // carriage return is dropped first, while in "act\t1\r\r" the second one stays and spoils the
    // number. A minus before digits is out of range, but a bare "-" is no number.
    const Case cases[] = {
        {"", "empty"},
        {"\r", "empty"},
        {"act", "tab"},
        {"act 1", "tab"},
        {"act\t1\t2", "tab"},
        {"act\t\t1", "tab"},
        {"\t1", "identifier"},
        {"act\t", "missing"},
        {"act\t\r", "missing"},
        {"act\t0x80000000", "range"},
        {"act\t2147483648", "range"},
        {"act\t-1", "range"},
        {"act\t-0x1", "range"},
        {"act\t99999999999999999999999999999999", "range"},
        {"act\t0xffffffffffffffffffffffffffffffff", "range"},
        {"act\t 1", "number"},
        {"act\t1 ", "number"},
        {"act\t+1", "number"},
        {"act\t0x", "number"},
        {"act\t0xg", "number"},
        {"act\t12a", "number"},
        {"act\t1e3", "number"},
        {"act\t-", "number"},
        {"act\t1\r\r", "number"},
        {"act\t\xef\xbc\x91", "number"}, // a full-width digit
        {bytes("act\t1\0", 6), "number"},
        {"\xff\t1", "UTF-8"},
        {"\xc0\xaf\t1", "UTF-8"},         // overlong "/"
        {"\xe0\x80\xaf\t1", "UTF-8"},     // overlong, 3 bytes
        {"\xed\xa0\x80\t1", "UTF-8"},     // a surrogate
        {"\xf4\x90\x80\x80\t1", "UTF-8"}, // above U+10FFFF
        {"\xe7\xaf\t1", "UTF-8"},         // cut short
        {"\x80\t1", "UTF-8"},             // a lone continuation byte
        {bytes("a\0b\t1", 5), "control"},
        {"a\rb\t1", "control"},
        {"a\x1b[31m\t1", "control"},
        {"a\x7f\t1", "control"},      // DEL
        {"a\xc2\x85z\t1", "control"}, // NEL, a C1 control (found by fuzzing)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toHex().toStdString());
        QString id = QStringLiteral("untouched");
        int tradeType = -7;
        QString error;
        EXPECT_FALSE(parseQueryLine(c.line, id, tradeType, error));
        // The error starts empty, so a refusal without a message fails here too.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason), Qt::CaseInsensitive)) << error.toStdString();
        EXPECT_EQ(id, QStringLiteral("untouched"));
        EXPECT_EQ(tradeType, -7);
    }
}

} // namespace
