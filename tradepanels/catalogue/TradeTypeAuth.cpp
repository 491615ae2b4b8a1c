#include "tradepanels/catalogue/TradeTypeAuth_p.h"

#include "host/TradeTypeRights.h"

namespace ZR::detail {

namespace {

using nnservice::EKoTraderType;

// Asked before the "nbkt" short cut.
constexpr EKoTraderType kFirstRound[] = {
    nnservice::TRADER_TYPE_STOCK,        nnservice::TRADER_TYPE_FUTURE,        nnservice::TRADER_TYPE_CREDIT,
    nnservice::TRADER_TYPE_STOCK_OPTION, nnservice::TRADER_TYPE_FUTURE_OPTION, nnservice::TRADER_TYPE_HKSTOCK,
    nnservice::TRADER_TYPE_SKSTOCK,      nnservice::TRADER_TYPE_NEEQ,          nnservice::TRADER_TYPE_ETF,
    nnservice::TRADER_TYPE_GOLD,         nnservice::TRADER_TYPE_COMBINATION,   nnservice::TRADER_TYPE_OUTER,
};

// Asked after it.
constexpr EKoTraderType kSecondRound[] = {
    nnservice::TRADER_TYPE_FICC,        nnservice::TRADER_TYPE_BROKER_WEALTH,
    nnservice::TRADER_TYPE_REFINANCING, nnservice::TRADER_TYPE_0X20000000,
    nnservice::TRADER_TYPE_QUICK,       nnservice::TRADER_TYPE_0X800000,
    nnservice::TRADER_TYPE_OTC,         nnservice::TRADER_TYPE_0X800,
    nnservice::TRADER_TYPE_PORTFOLIO,
};

template <std::size_t N> bool anyAuthorized(QFlags<EKoTraderType> allowed, const EKoTraderType (&bits)[N])
{
    for (EKoTraderType bit : bits) {
        if (allowed.testFlag(bit) && ZR::hasTradeTypeAuth(bit)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool hasAuthTradeType(const QString& id, QFlags<nnservice::EKoTraderType> allowed,
                      nnservice::EKoTraderType type, bool askBit0x40000)
{
    if (anyAuthorized(allowed, kFirstRound)) {
        return true;
    }
    // The combined task list is always open to a user who reached this far;
    // 0xc5dff is compared as a value, never as a mask.
    if (type == nnservice::TRADER_TYPE_SET_C5DFF && id == QLatin1String("nbkt")) {
        return true;
    }
    if (anyAuthorized(allowed, kSecondRound)) {
        return true;
    }
    if (askBit0x40000 && allowed.testFlag(nnservice::TRADER_TYPE_0X40000) &&
        ZR::hasTradeTypeAuth(nnservice::TRADER_TYPE_0X40000)) {
        return true;
    }
    return false;
}

} // namespace ZR::detail
