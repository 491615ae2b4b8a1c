#pragma once

#include <QByteArray>

#include <cstdio>
#include <string>

namespace tpcli {

// Reads a stream line by line with a bound on the memory a line may take.
// Bytes past the bound are read and dropped, so a huge line or binary junk
// without line feeds costs no more than the bound.
class LineReader
{
public:
    LineReader(std::FILE* stream, int maxLineLength);

    // The next line without its line feed; a last line without one counts.
    // tooLong is set when the line was cut at the bound. False at the end of
    // the stream or on a read error.
    bool next(QByteArray& line, bool& tooLong);
    bool failed() const { return m_failed; }

private:
    std::FILE* m_stream;
    int m_maxLineLength;
    bool m_failed = false;
    std::string m_buffer;
};

} // namespace tpcli
