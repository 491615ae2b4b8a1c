#pragma once

#include <QByteArray>
#include <QString>

namespace tpcli {

// Parses one line of `tradepanels query` input, "ID<TAB>TRADETYPE", without
// its line feed. One trailing carriage return is accepted (CRLF input).
//
// The identifier is taken verbatim (nothing is trimmed) and must be
// non-empty, valid UTF-8 and free of control characters. The trade type is
// decimal or "0x"/"0X" hexadecimal, 0 to 0x7fffffff, with no sign and no
// spaces. An empty line is malformed.
//
// On success sets id and tradeType and returns true; otherwise sets error to
// a short English reason, leaves id and tradeType untouched and returns false.
// Works on any bytes; it does no I/O.
bool parseQueryLine(const QByteArray& line, QString& id, int& tradeType, QString& error);

} // namespace tpcli
