// Broker types of trade types, and the rights of the installed profile.
#include "host/TradeTypeRights.h"
#include "host/EKOBrokerType.h"
#include "host/standin/StandIn_p.h"

using tradehost::detail::hex;
using tradehost::detail::installedProfile;
using tradehost::detail::recordCall;

namespace ZR {

namespace {

// Compares complete values, so a combination of listed types is not recognised: 0x400 gives
// BROKER_TYPE_FUTURE, but 0x402 falls to the default and gives BROKER_TYPE_UNKNOWN.
int brokerTypeOf(nnservice::EKoTraderType type)
{
    switch (static_cast<unsigned>(type)) {
    case 0x2:
    case 0x400:
    case 0x800:
        return nnservice::BROKER_TYPE_FUTURE;
    case 0x1:
    case 0x100:
    case 0x1000:
    case 0x20000:
    case 0x800000:
    case 0x10000000:
    case 0x20000000:
        return nnservice::BROKER_TYPE_STOCK;
    case 0x8:
    case 0x400000:
        return nnservice::BROKER_TYPE_CREDIT;
    case 0x20:
        return nnservice::BROKER_TYPE_STOCK_OPTION;
    case 0x10:
        return nnservice::BROKER_TYPE_GOLD;
    case 0x40:
        return nnservice::BROKER_TYPE_OUTER;
    case 0x80:
    case 0x4000:
        return nnservice::BROKER_TYPE_HKSTOCK;
    case 0x200:
    case 0x8000:
    case 0x100000:
    case 0x2000000:
    case 0x4000000:
    case 0x8000000:
        return nnservice::BROKER_TYPE_BOND;
    case 0x10000:
    case 0x80000:
    case 0x200000:
        return nnservice::BROKER_TYPE_PRODUCT;
    default:
        return nnservice::BROKER_TYPE_UNKNOWN;
    }
}

// Used for the wide trade types, which match any broker type listed here; a number missing from
// the list, such as 8, matches none of them.
bool isKnownBrokerType(int brokerType)
{
    switch (brokerType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 1002:
        return true;
    default:
        return false;
    }
}

} // namespace

int getBrokerTypeByTraderType(nnservice::EKoTraderType type)
{
    // Recorded in the public function, as the helper also serves isBrokerTypeMatchTradeType and
    // would add a second entry there.
    recordCall("getBrokerTypeByTraderType", [&] { return hex(type); });
    return brokerTypeOf(type);
}

bool isBrokerTypeMatchTradeType(int brokerType, nnservice::EKoTraderType type,
                                EBrokerTypeMatchTradeTypeOption option)
{
    recordCall("isBrokerTypeMatchTradeType", [&] {
        return QString::number(brokerType) + QLatin1Char(',') + hex(type) + QLatin1Char(',') +
               QString::number(static_cast<int>(option));
    });
    // The loose match comes first and returns for the types it knows; others leave the switch and
    // get the exact comparison that strict mode uses directly. So 0x4 with broker type 3 is true
    // here and false in strict mode.
    if (option != BTMTT_STRICT) {
        switch (static_cast<unsigned>(type)) {
        case 0xc5dff:
        case 0x1000000:
        case 0x2000:
        case 0x40000000:
            return isKnownBrokerType(brokerType);
        case 0x4:
            return brokerType == 2 || brokerType == 1 || brokerType == 3 || brokerType == 7;
        default:
            break;
        }
    }
    const int own = brokerTypeOf(type);
    // A trade type whose own broker type is 0 matches nothing, not even broker type 0.
    return own != 0 && own == brokerType;
}

bool hasTradeTypeAuth(nnservice::EKoTraderType type)
{
    recordCall("hasTradeTypeAuth", [&] { return hex(type); });
    // Tests for this exact value in the profile; no bits are split off or combined.
    return installedProfile().tradeTypeRights.contains(static_cast<int>(type));
}

} // namespace ZR
