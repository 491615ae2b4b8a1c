#include "apps/tradepanels/LineReader.h"

namespace tpcli {

LineReader::LineReader(std::FILE* stream, int maxLineLength)
    : m_stream(stream), m_maxLineLength(maxLineLength)
{}

bool LineReader::next(QByteArray& line, bool& tooLong)
{
    line.clear();
    tooLong = false;
    bool any = false;
    // Character by character rather than in blocks: a block read would wait
    // for a full buffer and answer nothing to interactive input. The stream
    // is this reader's alone, so the unlocked read skips a lock per byte.
    for (;;) {
        const int c = getc_unlocked(m_stream);
        if (c == EOF) {
            if (std::ferror(m_stream)) {
                m_failed = true;
                return false;
            }
            return any;
        }
        any = true;
        if (c == '\n') {
            return true;
        }
        if (line.size() < m_maxLineLength) {
            line.append(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
}

} // namespace tpcli
