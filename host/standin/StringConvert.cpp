/*
 * Converts UTF-8 std::string text to QString, keeping embedded NUL characters.
 */
#include "host/StringConvert.h"

namespace VQ {

QString sToQs(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

} // namespace VQ
