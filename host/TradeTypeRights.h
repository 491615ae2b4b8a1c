#pragma once

#include "host/EKoTraderType.h"
#include "host/tradehost_export.h"

/// \file
/// Which broker types and rights belong to a trade type.

namespace ZR {

/// How isBrokerTypeMatchTradeType matches.
enum EBrokerTypeMatchTradeTypeOption : int
{
    BTMTT_DEFAULT = 0, ///< multi-market trade types accept all their broker types
    BTMTT_STRICT = 1,  ///< only the broker type of getBrokerTypeByTraderType
};

/// The broker type whose account groups belong to a trade type:
///
///     1 future        <- 0x2, 0x400, 0x800
///     2 stock         <- 0x1, 0x100, 0x1000, 0x20000, 0x800000, 0x10000000, 0x20000000
///     3 credit        <- 0x8, 0x400000
///     4 stock option  <- 0x20
///     5 gold          <- 0x10
///     6 outer         <- 0x40
///     7 HK stock      <- 0x80, 0x4000
///     10 bond         <- 0x200, 0x8000, 0x100000, 0x2000000, 0x4000000, 0x8000000
///     1002 product    <- 0x10000, 0x80000, 0x200000
///     anything else   -> 0
TRADEHOST_EXPORT int getBrokerTypeByTraderType(nnservice::EKoTraderType type);

/// True when an account of that broker type may be used under that trade type.
/// BTMTT_DEFAULT: 0xc5dff, 0x1000000, 0x2000 and 0x40000000 accept all nine
/// broker types above; 0x4 accepts 2, 1, 3 and 7; every other trade type
/// accepts exactly its broker type (never 0). BTMTT_STRICT: exactly the
/// broker type of getBrokerTypeByTraderType, never 0.
TRADEHOST_EXPORT bool isBrokerTypeMatchTradeType(int brokerType, nnservice::EKoTraderType type,
                                                 EBrokerTypeMatchTradeTypeOption option = BTMTT_DEFAULT);

/// True when the logged-in user holds the right for that single trade type.
TRADEHOST_EXPORT bool hasTradeTypeAuth(nnservice::EKoTraderType type);

} // namespace ZR
