#include "apps/tradepanels/LineReader.h"

namespace tpcli {

namespace {

// One byte without taking the stream's lock: POSIX's name, and the Windows
// C runtime's.
int getcUnlocked(std::FILE* stream)
{
#ifdef _WIN32
    return _getc_nolock(stream);
#else
    return getc_unlocked(stream);
#endif
}

} // namespace

LineReader::LineReader(std::FILE* stream, int maxLineLength)
    : m_stream(stream), m_maxLineLength(maxLineLength)
{}

bool LineReader::next(QByteArray& line, bool& tooLong)
{
    tooLong = false;
    bool any = false;
    // The bytes gather in a buffer that keeps its size from line to line;
    // the line is copied out once, rather than grown byte by byte.
    m_buffer.clear();
    // Character by character rather than in blocks: a block read would wait
    // for a full buffer and answer nothing to interactive input. The stream
    // is this reader's alone, so the unlocked read skips a lock per byte.
    for (;;) {
        const int c = getcUnlocked(m_stream);
        if (c == EOF) {
            if (std::ferror(m_stream)) {
                m_failed = true;
                line.clear();
                return false;
            }
            break;
        }
        any = true;
        if (c == '\n') {
            break;
        }
        if (m_buffer.size() < static_cast<std::size_t>(m_maxLineLength)) {
            m_buffer.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
    line = QByteArray(m_buffer.data(), static_cast<int>(m_buffer.size()));
    return any;
}

} // namespace tpcli
