#include "tradepanels/catalogue/TradeTypeNames.h"

namespace ZR {

namespace {

struct TradeTypeRow
{
    const char* name;
    const char* displayName; // UTF-8; null when the type has no display name
};

// Indexed by bit number: row i describes the trade type 1 << i.
// clang-format off
constexpr TradeTypeRow kTradeTypes[] = {
    {"TRADER_TYPE_STOCK",          "股票"},
    {"TRADER_TYPE_FUTURE",         "期货"},
    {"TRADER_TYPE_COMBINATION",    "组合"},
    {"TRADER_TYPE_CREDIT",         "信用"},
    {"TRADER_TYPE_GOLD",           "黄金"},
    {"TRADER_TYPE_STOCK_OPTION",   "股票期权"},
    {"TRADER_TYPE_OUTER",          "外盘"},
    {"TRADER_TYPE_HKSTOCK",        "港股通"},
    {"TRADER_TYPE_NEEQ",           "新三板"},
    {"TRADER_TYPE_OTC",            "场外业务"},
    {"TRADER_TYPE_FUTURE_OPTION",  "期货期权"},
    {"TRADER_TYPE_0X800",          nullptr},
    {"TRADER_TYPE_ETF",            "ETF"},
    {"TRADER_TYPE_ALL_BUSINESS",   "全业务"},
    {"TRADER_TYPE_SKSTOCK",        "深港通"},
    {"TRADER_TYPE_INTERBANK",      "银行间"},
    {"TRADER_TYPE_PRODUCT",        nullptr},
    {"TRADER_TYPE_REVOLVING",      "回转"},
    {"TRADER_TYPE_0X40000",        nullptr},
    {"TRADER_TYPE_PORTFOLIO",      nullptr},
    {"TRADER_TYPE_FICC",           "固收业务"},
    {"TRADER_TYPE_BROKER_WEALTH",  "券商理财"},
    {"TRADER_TYPE_REFINANCING",    "转融通"},
    {"TRADER_TYPE_0X800000",       nullptr},
    {"TRADER_TYPE_QUICK",          "快捷交易"},
    {"TRADER_TYPE_0X2000000",      nullptr},
    {"TRADER_TYPE_RATE_SWAP",      nullptr},
    {"TRADER_TYPE_BOND_TENDER",    nullptr},
    {"TRADER_TYPE_IPO_OFFLINE",    nullptr},
    {"TRADER_TYPE_0X20000000",     nullptr},
    {"TRADER_TYPE_TRANSFER_ENTRY", "转账录入"},
};
// clang-format on
constexpr int kTradeTypeCount = int(sizeof(kTradeTypes) / sizeof(kTradeTypes[0]));
static_assert(kTradeTypeCount == 31, "one row per bit from 0x1 to 0x40000000");

// The row of a single-bit trade type; null for 0, for combined values and
// for bit 31.
const TradeTypeRow* rowOf(nnservice::EKoTraderType type)
{
    const auto value = static_cast<unsigned int>(type);
    if (value == 0 || (value & (value - 1)) != 0) {
        return nullptr;
    }
    int bit = 0;
    while ((value >> bit) != 1u) {
        ++bit;
    }
    return bit < kTradeTypeCount ? &kTradeTypes[bit] : nullptr;
}

} // namespace

QString tradeTypeDisplayName(nnservice::EKoTraderType type)
{
    const TradeTypeRow* row = rowOf(type);
    return row && row->displayName ? QString::fromUtf8(row->displayName) : QString();
}

QString tradeTypeName(nnservice::EKoTraderType type)
{
    const TradeTypeRow* row = rowOf(type);
    return row ? QString::fromLatin1(row->name) : QString();
}

QStringList tradeTypeNames(QFlags<nnservice::EKoTraderType> types)
{
    QStringList names;
    const auto value = static_cast<unsigned int>(int(types));
    for (int bit = 0; bit < kTradeTypeCount; ++bit) {
        if (value & (1u << bit)) {
            names << QString::fromLatin1(kTradeTypes[bit].name);
        }
    }
    return names;
}

} // namespace ZR
