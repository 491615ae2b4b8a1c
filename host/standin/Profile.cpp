#include "host/standin/Profile.h"

namespace tradehost {

void Profile::addAccount(const boost::shared_ptr<ZR::CAccount>& acc, bool loggedIn)
{
    accounts.append(acc);
    if (acc) {
        loginStates.insert(QString::fromStdString(acc->m_strKey),
                           loggedIn ? nnservice::BROKER_LOGIN_STATUS_READY
                                    : nnservice::BROKER_LOGIN_STATUS_LOGOUT);
    }
}

boost::shared_ptr<ZR::CAccount> Profile::account(const QString& key) const
{
    const std::string k = key.toStdString();
    for (const auto& acc : accounts) {
        if (acc && acc->m_strKey == k) {
            return acc;
        }
    }
    return {};
}

} // namespace tradehost
