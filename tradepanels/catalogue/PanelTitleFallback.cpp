#include "tradepanels/catalogue/PanelTitleFallback_p.h"

#include "tradepanels/catalogue/TradeTypeNames.h"

#include <QStringView>

#include <climits>

namespace ZR::detail {

using nnservice::EKoTraderType;

namespace {

// The trade type written after the bar of a "kind|type" identifier: its
// leading decimal digits, 0 when it starts with anything else (a sign or a
// space is not a digit, so "x|-1" and "x|+1" read as 0). Returns false when
// the digits exceed int; such a number names no trade type.
bool readTradeTypeNumber(QStringView text, int& number)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
        value = value * 10 + (c.unicode() - '0');
        if (value > INT_MAX) {
            return false;
        }
    }
    number = int(value);
    return true;
}

} // namespace

QString fallbackTitle(const QString& id, EKoTraderType type, bool pemvaro)
{
    const int bar = id.indexOf(QLatin1Char('|'));
    if (bar < 0 || id.indexOf(QLatin1Char('|'), bar + 1) >= 0) {
        return QString();
    }
    int number = 0;
    if (!readTradeTypeNumber(QStringView(id).mid(bar + 1), number)) {
        return QString();
    }

    if (type == nnservice::TRADER_TYPE_QUICK) {
        const QStringView kind = QStringView(id).left(bar);
        switch (number) {
        case nnservice::TRADER_TYPE_INTERBANK:
            return QStringLiteral("银行间交易");
        case nnservice::TRADER_TYPE_FICC:
            if (kind == QLatin1String("ficcincash")) {
                return pemvaro ? QStringLiteral("上交所固收平台") : QStringLiteral("固收平台");
            }
            if (kind == QLatin1String("ficcshcash")) {
                return pemvaro ? QStringLiteral("上海债券交易(原上交所大宗交易)")
                               : QStringLiteral("上海债券交易");
            }
            if (kind == QLatin1String("ficcszcash")) {
                return pemvaro ? QStringLiteral("深圳债券交易(原深交所大宗交易)")
                               : QStringLiteral("深圳债券交易");
            }
            if (kind == QLatin1String("ficcbjcash")) {
                return QStringLiteral("北京债券交易");
            }
            return QStringLiteral("固收平台");
        case nnservice::TRADER_TYPE_QUICK:
            if (kind == QLatin1String("odr")) {
                return QStringLiteral("撤销委托");
            }
            if (kind == QLatin1String("cmd")) {
                return QStringLiteral("撤销指令");
            }
            if (kind == QLatin1String("act")) {
                return QStringLiteral("产品信息");
            }
            break;
        case nnservice::TRADER_TYPE_TRANSFER_ENTRY:
            return QStringLiteral("交易资金划转");
        default:
            break;
        }
    }
    return tradeTypeDisplayName(EKoTraderType(number));
}

} // namespace ZR::detail
