// Installing a profile: the copy and the indexes the host services answer
// from, and the empty stand-in.
#include "host/CLogCenter.h"
#include "host/CSingletonT.h"
#include "host/standin/ProfileLoader.h"
#include "host/standin/StandIn_p.h"
#include "host/standin/UiEventBus.h"

#include <QHash>

#include <utility>

namespace tradehost {

namespace {

struct Installed
{
    Profile profile;
    QHash<QString, boost::shared_ptr<ZR::CAccount>> accountIndex;
    QHash<int, boost::shared_ptr<nnservice::CProduct>> productIndex;
};

Installed& installedState()
{
    static Installed state;
    return state;
}

} // namespace

void ProfileLoader::install(const Profile& profile)
{
    Installed& state = installedState();
    state.profile = profile;
    state.accountIndex.clear();
    state.productIndex.clear();
    // The first account of a key wins, as a linear search would find it.
    for (const auto& account : std::as_const(state.profile.accounts)) {
        if (account) {
            const QString key = QString::fromStdString(account->m_strKey);
            if (!state.accountIndex.contains(key)) {
                state.accountIndex.insert(key, account);
            }
        }
    }
    for (const auto& product : std::as_const(state.profile.products)) {
        if (product && !state.productIndex.contains(product->m_nProductId)) {
            state.productIndex.insert(product->m_nProductId, product);
        }
    }
}

const Profile& ProfileLoader::installed()
{
    return installedState().profile;
}

void ProfileLoader::resetStandIn()
{
    install(Profile());
    CSingletonT<CLogCenter>::instance()->setLogEnabled(true);
    HostCallRecord::instance().setEnabled(true);
    HostCallRecord::instance().clear();
    detail::resetWidgetNumbers();
    UiEventBus::instance().clear();
}

namespace detail {

const Profile& installedProfileObject()
{
    return installedState().profile;
}

boost::shared_ptr<ZR::CAccount> accountByKey(const QString& key)
{
    return installedState().accountIndex.value(key);
}

boost::shared_ptr<nnservice::CProduct> productById(int id)
{
    return installedState().productIndex.value(id);
}

nnservice::EBROKER_LOGIN_STATUS loginState(const QString& key)
{
    return installedState().profile.loginStates.value(key, nnservice::BROKER_LOGIN_STATUS_NONE);
}

} // namespace detail

} // namespace tradehost
