#pragma once

#include "host/CAccount.h"
#include "host/CAccountGroup.h"
#include "host/CAccountProductGroup.h"
#include "host/CProduct.h"
#include "host/EKOBrokerType.h"
#include "host/tradehost_export.h"

#include <boost/shared_ptr.hpp>

#include <QMap>
#include <QString>
#include <QVector>

namespace ZR {

/// The configuration of the logged-in user: accounts, groups, products and
/// the user's switches and role.
class TRADEHOST_EXPORT CUserConfig
{
public:
    CUserConfig();
    ~CUserConfig();
    CUserConfig(const CUserConfig&) = delete;
    CUserConfig& operator=(const CUserConfig&) = delete;

    /// The account groups of one broker type, in display order.
    const QVector<CAccountGroup>& getAccountGroups(nnservice::EKOBrokerType brokerType) const;
    /// All account product groups, keyed by group number.
    const QMap<int, CAccountProductGroup>& getAccountProductGroups() const;

    /// The account with that key, null when the user has none.
    boost::shared_ptr<CAccount> getAccountData(const QString& key) const;
    /// All accounts of the user, in the user's order; entries may be null.
    QVector<boost::shared_ptr<CAccount>> getAccountDatas() const;

    /// The product with that id, null when there is none.
    boost::shared_ptr<nnservice::CProduct> getProductByID(int productId) const;
    /// All products of the user.
    QVector<boost::shared_ptr<nnservice::CProduct>> getAllProducts() const;

    /// Whether the user may only approve under the product trade type.
    bool hasTraderApproveOnly() const;
    /// Whether the user holds the trader's trading right; changes captions.
    bool hasTraderTradingAuth() const;
    /// Whether the user works with revolving portfolios; changes captions.
    bool isPortfolioRevolving() const;
    /// Whether the user is a Pemvaro user; changes captions.
    bool isPemvaro() const;

    /// The user's role code.
    int getRoleCode() const;
};

/// The configuration of the logged-in user (never null).
TRADEHOST_EXPORT CUserConfig* getUserConfig();

} // namespace ZR
