// The user configuration, answering from the installed profile.
#include "host/CUserConfig.h"
#include "host/standin/StandIn_p.h"

using tradehost::detail::installedProfile;
using tradehost::detail::recordCall;

namespace ZR {

CUserConfig::CUserConfig() = default;
CUserConfig::~CUserConfig() = default;

const QVector<CAccountGroup>& CUserConfig::getAccountGroups(nnservice::EKOBrokerType brokerType) const
{
    recordCall("getAccountGroups", [&] { return QString::number(static_cast<int>(brokerType)); });
    // The result is a reference, so the empty answer must outlive the call; a local vector would
    // dangle.
    static const QVector<CAccountGroup> none;
    const auto& groups = installedProfile().accountGroups;
    // The profile keys its groups by plain int, hence the cast. A broker type without an entry
    // yields the shared empty vector.
    const auto it = groups.constFind(static_cast<int>(brokerType));
    return it == groups.constEnd() ? none : it.value();
}

const QMap<int, CAccountProductGroup>& CUserConfig::getAccountProductGroups() const
{
    recordCall("getAccountProductGroups");
    // A reference into the profile, not a copy: it is only good while the profile's map stays in
    // place.
    return installedProfile().productGroups;
}

boost::shared_ptr<CAccount> CUserConfig::getAccountData(const QString& key) const
{
    recordCall("getAccountData", [&] { return key; });
    return tradehost::detail::accountByKey(key);
}

QVector<boost::shared_ptr<CAccount>> CUserConfig::getAccountDatas() const
{
    recordCall("getAccountDatas");
    // The vector is returned by value but its elements are shared pointers: editing the list
    // leaves the profile alone, editing an account does not.
    return installedProfile().accounts;
}

boost::shared_ptr<nnservice::CProduct> CUserConfig::getProductByID(int productId) const
{
    recordCall("getProductByID", [&] { return QString::number(productId); });
    return tradehost::detail::productById(productId);
}

QVector<boost::shared_ptr<nnservice::CProduct>> CUserConfig::getAllProducts() const
{
    recordCall("getAllProducts");
    return installedProfile().products;
}

bool CUserConfig::hasTraderApproveOnly() const
{
    recordCall("hasTraderApproveOnly");
    return installedProfile().traderApproveOnly;
}

bool CUserConfig::hasTraderTradingAuth() const
{
    recordCall("hasTraderTradingAuth");
    return installedProfile().traderTradingAuth;
}

bool CUserConfig::isPortfolioRevolving() const
{
    recordCall("isPortfolioRevolving");
    return installedProfile().portfolioRevolving;
}

bool CUserConfig::isPemvaro() const
{
    recordCall("isPemvaro");
    return installedProfile().pemvaro;
}

int CUserConfig::getRoleCode() const
{
    recordCall("getRoleCode");
    return installedProfile().roleCode;
}

CUserConfig* getUserConfig()
{
    // Recorded as a call of its own, so getUserConfig()->getRoleCode() leaves two records, this
    // one first.
    recordCall("getUserConfig");
    return &tradehost::detail::userConfig();
}

} // namespace ZR

namespace tradehost::detail {

// The one object behind both ZR::getUserConfig and CUserManager::getUserConfig. Those two record
// the call; this accessor does not.
ZR::CUserConfig& userConfig()
{
    static ZR::CUserConfig config;
    return config;
}

} // namespace tradehost::detail
