#pragma once

#include <QFlags>

namespace nnservice {

/// Trade types of the terminal: one bit each. A set of trade types is a
/// QFlags<EKoTraderType>; bit 31 is never used. Their display names:
/// ZR::tradeTypeDisplayName().
enum EKoTraderType : int
{
    TRADER_TYPE_NONE = 0,                    ///< no trade type
    TRADER_TYPE_STOCK = 0x1,                 ///< stock
    TRADER_TYPE_FUTURE = 0x2,                ///< futures
    TRADER_TYPE_COMBINATION = 0x4,           ///< combination, across markets
    TRADER_TYPE_CREDIT = 0x8,                ///< margin trading (credit)
    TRADER_TYPE_GOLD = 0x10,                 ///< gold
    TRADER_TYPE_STOCK_OPTION = 0x20,         ///< stock options
    TRADER_TYPE_OUTER = 0x40,                ///< foreign markets
    TRADER_TYPE_HKSTOCK = 0x80,              ///< Hong Kong stock connect
    TRADER_TYPE_NEEQ = 0x100,                ///< NEEQ
    TRADER_TYPE_OTC = 0x200,                 ///< over-the-counter business
    TRADER_TYPE_FUTURE_OPTION = 0x400,       ///< futures options
    TRADER_TYPE_0X800 = 0x800,               ///< a bit with no name of its own
    TRADER_TYPE_ETF = 0x1000,                ///< ETF
    TRADER_TYPE_ALL_BUSINESS = 0x2000,       ///< all business
    TRADER_TYPE_SKSTOCK = 0x4000,            ///< Shenzhen-Hong Kong stock connect
    TRADER_TYPE_INTERBANK = 0x8000,          ///< interbank
    TRADER_TYPE_PRODUCT = 0x10000,           ///< fund products
    TRADER_TYPE_REVOLVING = 0x20000,         ///< revolving
    TRADER_TYPE_0X40000 = 0x40000,           ///< a bit with no name of its own
    TRADER_TYPE_PORTFOLIO = 0x80000,         ///< portfolio management
    TRADER_TYPE_FICC = 0x100000,             ///< fixed income
    TRADER_TYPE_BROKER_WEALTH = 0x200000,    ///< broker wealth management
    TRADER_TYPE_REFINANCING = 0x400000,      ///< refinancing
    TRADER_TYPE_0X800000 = 0x800000,         ///< a bit with no name of its own
    TRADER_TYPE_QUICK = 0x1000000,           ///< quick trading
    TRADER_TYPE_0X2000000 = 0x2000000,       ///< a bit with no name of its own
    TRADER_TYPE_RATE_SWAP = 0x4000000,       ///< interest rate swaps
    TRADER_TYPE_BOND_TENDER = 0x8000000,     ///< bond tenders
    TRADER_TYPE_IPO_OFFLINE = 0x10000000,    ///< offline IPO subscription
    TRADER_TYPE_0X20000000 = 0x20000000,     ///< a bit with no name of its own
    TRADER_TYPE_TRANSFER_ENTRY = 0x40000000, ///< transfer entry

    /// A combined value passed as one trade type (compared for equality only).
    TRADER_TYPE_SET_C5DFF = 0xc5dff,
};

/// A set of trade types.
using KoTraderTypes = QFlags<EKoTraderType>;

} // namespace nnservice

Q_DECLARE_OPERATORS_FOR_FLAGS(nnservice::KoTraderTypes)
