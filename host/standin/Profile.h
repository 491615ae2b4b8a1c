#pragma once

#include "host/CAccount.h"
#include "host/CAccountGroup.h"
#include "host/CAccountProductGroup.h"
#include "host/CProduct.h"
#include "host/EBrokerLoginStatus.h"
#include "host/tradehost_export.h"

#include <boost/shared_ptr.hpp>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tradehost {

// Everything the stand-in host knows about the logged-in user. Install one
// with ProfileLoader::install(); the user configuration, the rights, the
// modules and the login states answer from the installed copy.
class TRADEHOST_EXPORT Profile
{
public:
    bool pemvaro = false;
    bool lornClient = false;
    bool portfolioRevolving = false;
    bool traderApproveOnly = false;
    bool traderTradingAuth = false;
    int roleCode = 0;

    QStringList modules;        // scripting modules that are present
    QList<int> tradeTypeRights; // single trade types the user holds a right for

    // The user's accounts in getAccountDatas() order; entries may be null.
    QVector<boost::shared_ptr<ZR::CAccount>> accounts;
    // Login state per account key; a key that is missing reports NONE.
    QMap<QString, nnservice::EBROKER_LOGIN_STATUS> loginStates;

    // Account groups per broker type, in display order.
    QMap<int, QVector<ZR::CAccountGroup>> accountGroups;
    // Account product groups keyed by their position in the profile.
    QMap<int, ZR::CAccountProductGroup> productGroups;
    // Products; their m_accountInfos point at the objects in accounts.
    QVector<boost::shared_ptr<nnservice::CProduct>> products;

    // Appends an account and records its login state (READY or LOGOUT).
    void addAccount(const boost::shared_ptr<ZR::CAccount>& account, bool loggedIn);
    // The non-null account with that key, or null.
    boost::shared_ptr<ZR::CAccount> account(const QString& key) const;
};

} // namespace tradehost
