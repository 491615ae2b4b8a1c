#include "tradepanels/catalogue/TradeTypeNames.h"

#include <gtest/gtest.h>

namespace {

struct TradeTypeRow
{
    int value;
    const char* name;
    const char* displayName; // UTF-8
};

const TradeTypeRow kRows[] = {
    {0x1, "TRADER_TYPE_STOCK", "股票"},
    {0x2, "TRADER_TYPE_FUTURE", "期货"},
    {0x4, "TRADER_TYPE_COMBINATION", "组合"},
    {0x8, "TRADER_TYPE_CREDIT", "信用"},
    {0x10, "TRADER_TYPE_GOLD", "黄金"},
    {0x20, "TRADER_TYPE_STOCK_OPTION", "股票期权"},
    {0x40, "TRADER_TYPE_OUTER", "外盘"},
    {0x80, "TRADER_TYPE_HKSTOCK", "港股通"},
    {0x100, "TRADER_TYPE_NEEQ", "新三板"},
    {0x200, "TRADER_TYPE_OTC", "场外业务"},
    {0x400, "TRADER_TYPE_FUTURE_OPTION", "期货期权"},
    {0x800, "TRADER_TYPE_0X800", ""},
    {0x1000, "TRADER_TYPE_ETF", "ETF"},
    {0x2000, "TRADER_TYPE_ALL_BUSINESS", "全业务"},
    {0x4000, "TRADER_TYPE_SKSTOCK", "深港通"},
    {0x8000, "TRADER_TYPE_INTERBANK", "银行间"},
    {0x10000, "TRADER_TYPE_PRODUCT", ""},
    {0x20000, "TRADER_TYPE_REVOLVING", "回转"},
    {0x40000, "TRADER_TYPE_0X40000", ""},
    {0x80000, "TRADER_TYPE_PORTFOLIO", ""},
    {0x100000, "TRADER_TYPE_FICC", "固收业务"},
    {0x200000, "TRADER_TYPE_BROKER_WEALTH", "券商理财"},
    {0x400000, "TRADER_TYPE_REFINANCING", "转融通"},
    {0x800000, "TRADER_TYPE_0X800000", ""},
    {0x1000000, "TRADER_TYPE_QUICK", "快捷交易"},
    {0x2000000, "TRADER_TYPE_0X2000000", ""},
    {0x4000000, "TRADER_TYPE_RATE_SWAP", ""},
    {0x8000000, "TRADER_TYPE_BOND_TENDER", ""},
    {0x10000000, "TRADER_TYPE_IPO_OFFLINE", ""},
    {0x20000000, "TRADER_TYPE_0X20000000", ""},
    {0x40000000, "TRADER_TYPE_TRANSFER_ENTRY", "转账录入"},
};

TEST(TradeTypeNames, EveryBitHasItsNames)
{
    for (const TradeTypeRow& row : kRows) {
        SCOPED_TRACE(row.name);
        const auto type = nnservice::EKoTraderType(row.value);
        EXPECT_EQ(ZR::tradeTypeName(type), QString::fromLatin1(row.name));
        EXPECT_EQ(ZR::tradeTypeDisplayName(type), QString::fromUtf8(row.displayName));
    }
}

TEST(TradeTypeNames, ValuesThatAreNotOneBitHaveNone)
{
    for (const int value : {0, 0x3, 0xc5dff, 0x7fffffff, int(0x80000000u), -1}) {
        SCOPED_TRACE(value);
        const auto type = nnservice::EKoTraderType(value);
        EXPECT_TRUE(ZR::tradeTypeName(type).isEmpty());
        EXPECT_TRUE(ZR::tradeTypeDisplayName(type).isEmpty());
    }
}

TEST(TradeTypeNames, SetsListTheirBitsLowestFirst)
{
    using Types = QFlags<nnservice::EKoTraderType>;
    EXPECT_TRUE(ZR::tradeTypeNames(Types()).isEmpty());
    EXPECT_EQ(ZR::tradeTypeNames(Types(0x40000005)),
              (QStringList{QStringLiteral("TRADER_TYPE_STOCK"), QStringLiteral("TRADER_TYPE_COMBINATION"),
                           QStringLiteral("TRADER_TYPE_TRANSFER_ENTRY")}));
    // Bit 31 has no name and is left out.
    EXPECT_EQ(ZR::tradeTypeNames(Types(int(0x80000002u))), QStringList{QStringLiteral("TRADER_TYPE_FUTURE")});
    EXPECT_EQ(ZR::tradeTypeNames(Types(0x7fffffff)).size(), 31);
}

} // namespace
