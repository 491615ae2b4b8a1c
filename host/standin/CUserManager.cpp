/*
 * Singleton that leads to the same shared user configuration as ZR::getUserConfig, but records the
 * call under its class-qualified name, which tells the two routes apart.
 */
#include "host/CUserManager.h"
#include "host/standin/StandIn_p.h"

using tradehost::detail::recordCall;

namespace ZR {

CUserManager::CUserManager() = default;
CUserManager::~CUserManager() = default;

CUserConfig* CUserManager::getUserConfig() const
{
    recordCall("CUserManager::getUserConfig");
    return &tradehost::detail::userConfig();
}

} // namespace ZR

template <> ZR::CUserManager* CSingletonT<ZR::CUserManager>::instance()
{
    static ZR::CUserManager manager;
    return &manager;
}
