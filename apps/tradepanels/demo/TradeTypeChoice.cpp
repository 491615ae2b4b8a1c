#include "apps/tradepanels/demo/TradeTypeChoice.h"

#include "tradepanels/catalogue/TradeTypeNames.h"

namespace tpdemo {

namespace {

// 0x1 to 0x40000000: every bit of the type but its sign bit.
constexpr int tradeTypeBits = 31;

} // namespace

QVector<nnservice::EKoTraderType> tradeTypeChoices()
{
    QVector<nnservice::EKoTraderType> types;
    for (int bit = 0; bit < tradeTypeBits; ++bit) {
        types << static_cast<nnservice::EKoTraderType>(1 << bit);
    }
    types << nnservice::TRADER_TYPE_SET_C5DFF;
    return types;
}

QString tradeTypeLabel(nnservice::EKoTraderType type)
{
    const QString name = ZR::tradeTypeDisplayName(type);
    return name.isEmpty() ? hexText(type) : name;
}

QString tradeTypeText(nnservice::EKoTraderType type)
{
    const QString name = ZR::tradeTypeDisplayName(type);
    return name.isEmpty() ? hexText(type) : QStringLiteral("%1 (%2)").arg(name, hexText(type));
}

bool isTradeTypeChoice(int value)
{
    return tradeTypeChoices().contains(static_cast<nnservice::EKoTraderType>(value));
}

QString hexText(int value)
{
    return QStringLiteral("0x") + QString::number(static_cast<quint32>(value), 16);
}

} // namespace tpdemo
