#pragma once

namespace nnservice {

/// Broker type of an account or account group.
enum EKOBrokerType : int
{
    BROKER_TYPE_UNKNOWN = 0,      ///< none or not known
    BROKER_TYPE_FUTURE = 1,       ///< futures, futures options, contract kinds
    BROKER_TYPE_STOCK = 2,        ///< stock, ETF, NEEQ and the stock-like kinds
    BROKER_TYPE_CREDIT = 3,       ///< margin financing, refinancing
    BROKER_TYPE_STOCK_OPTION = 4, ///< exchange stock options
    BROKER_TYPE_GOLD = 5,         ///< gold exchange
    BROKER_TYPE_OUTER = 6,        ///< foreign markets
    BROKER_TYPE_HKSTOCK = 7,      ///< Hong Kong stock connect, both routes
    BROKER_TYPE_BOND = 10,        ///< interbank, fixed income and bond kinds
    BROKER_TYPE_PRODUCT = 1002,   ///< fund products and portfolio management
};

} // namespace nnservice
