#pragma once

#include "host/tradehost_export.h"

namespace nnservice {

/// \file
/// Login states of broker accounts.

/// Login state of one broker account.
enum EBROKER_LOGIN_STATUS : int
{
    BROKER_LOGIN_STATUS_NONE = 0,       ///< never logged in
    BROKER_LOGIN_STATUS_CONNECTING = 1, ///< logging in
    BROKER_LOGIN_STATUS_READY = 2,      ///< logged in and usable
    BROKER_LOGIN_STATUS_FAILED = 3,     ///< the login failed
    BROKER_LOGIN_STATUS_LOGOUT = 4,     ///< logged out
};

/// True when the account is logged in and usable.
TRADEHOST_EXPORT bool isLoginStatusReady(EBROKER_LOGIN_STATUS status);

} // namespace nnservice
