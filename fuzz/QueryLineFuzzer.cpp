// The query line parser on arbitrary bytes: an accepted line has a
// non-empty identifier free of control characters and a trade type in
// 0..0x7fffffff; a refused one has a reason and leaves the outputs alone.
#include "apps/tradepanels/QueryLine.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray line = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QString id = QStringLiteral("untouched");
    int tradeType = -1;
    QString error;
    if (tpcli::parseQueryLine(line, id, tradeType, error)) {
        if (id.isEmpty() || tradeType < 0) {
            std::abort();
        }
        for (const QChar c : id) {
            if (c.category() == QChar::Other_Control) {
                std::abort();
            }
        }
    } else if (error.isEmpty() || id != QLatin1String("untouched") || tradeType != -1) {
        std::abort();
    }
    return 0;
}
