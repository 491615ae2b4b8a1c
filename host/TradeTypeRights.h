#pragma once

#include "host/EKoTraderType.h"
#include "tradehost_export.h"

namespace ZR {

// How isBrokerTypeMatchTradeType matches.
enum EBrokerTypeMatchTradeTypeOption : int {
    BTMTT_DEFAULT = 0, // multi-market trade types accept all their broker types
    BTMTT_STRICT = 1,  // only the broker type of getBrokerTypeByTraderType
};

// The broker type whose account groups belong to a trade type.
TRADEHOST_EXPORT int getBrokerTypeByTraderType(nnservice::EKoTraderType type);

// True when an account of that broker type may be used under that trade type.
TRADEHOST_EXPORT bool isBrokerTypeMatchTradeType(int brokerType, nnservice::EKoTraderType type,
                                                 EBrokerTypeMatchTradeTypeOption option = BTMTT_DEFAULT);

// True when the logged-in user holds the right for that single trade type.
TRADEHOST_EXPORT bool hasTradeTypeAuth(nnservice::EKoTraderType type);

} // namespace ZR
