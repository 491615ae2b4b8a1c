#include "apps/tradepanels/QueryCommand.h"

#include "apps/tradepanels/LineReader.h"
#include "apps/tradepanels/ProgramSupport.h"
#include "apps/tradepanels/QueryLine.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

namespace tpcli {

namespace {

// Identifiers are a few letters; a line this long is junk, not a question.
constexpr int maxLineLength = 64 * 1024;

const char utf8Bom[] = "\xef\xbb\xbf";

char flag(bool on)
{
    return on ? '1' : '0';
}

} // namespace

int runQuery(std::FILE* in, std::FILE* out, std::FILE* err)
{
    LineReader reader(in, maxLineLength);
    QByteArray line;
    bool tooLong = false;
    qint64 lineNumber = 0;
    bool malformed = false;
    bool writeFailed = false;
    QByteArray answer;
    while (reader.next(line, tooLong)) {
        ++lineNumber;
        if (lineNumber == 1 && line.startsWith(utf8Bom)) {
            line.remove(0, 3);
        }
        QString id;
        int tradeType = 0;
        QString error;
        bool ok = false;
        if (tooLong) {
            error = QStringLiteral("line longer than %1 bytes").arg(maxLineLength);
        } else {
            ok = parseQueryLine(line, id, tradeType, error);
        }
        answer.clear();
        if (ok) {
            const auto type = static_cast<nnservice::EKoTraderType>(tradeType);
            answer = ZR::getTitle(id, type).toUtf8();
            // The three flags and the line feed in one append, one allocation.
            const char flags[] = {'\t', flag(ZR::ITradeDockableWidget::allowInTradeType(id, type)),
                                  '\t', flag(ZR::ITradeDockableWidget::hasAuthTradeType(id, type)),
                                  '\t', flag(ZR::ITradeDockableWidget::isCopiable(id)),
                                  '\n'};
            answer.append(flags, int(sizeof flags));
        } else {
            malformed = true;
            writeText(err, QStringLiteral("tradepanels: line %1: %2\n").arg(lineNumber).arg(error));
        }
        if (!ok) {
            answer.append('\n');
        }
        if (std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), out) !=
            static_cast<size_t>(answer.size())) {
            writeFailed = true;
            break;
        }
    }
    if (std::fflush(out) != 0 || std::ferror(out)) {
        writeFailed = true;
    }
    if (writeFailed) {
        writeText(err, QStringLiteral("tradepanels: cannot write to standard output\n"));
        return 1;
    }
    if (reader.failed()) {
        writeText(err, QStringLiteral("tradepanels: cannot read standard input\n"));
        return 1;
    }
    return malformed ? 2 : 0;
}

} // namespace tpcli
