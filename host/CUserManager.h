#pragma once

#include "host/CSingletonT.h"
#include "host/CUserConfig.h"
#include "host/tradehost_export.h"

namespace ZR {

/// The users of the terminal; gives the logged-in user's configuration.
/// Reached as CSingletonT<ZR::CUserManager>::instance().
class TRADEHOST_EXPORT CUserManager
{
public:
    CUserManager();
    ~CUserManager();

    /// The same object as ZR::getUserConfig().
    CUserConfig* getUserConfig() const;
};

} // namespace ZR

/// \cond
template <> TRADEHOST_EXPORT ZR::CUserManager* CSingletonT<ZR::CUserManager>::instance();
/// \endcond
