#pragma once

#include "host/tradehost_export.h"

namespace nnservice {

// Login state of one broker account.
enum EBROKER_LOGIN_STATUS : int
{
    BROKER_LOGIN_STATUS_NONE = 0,
    BROKER_LOGIN_STATUS_CONNECTING = 1,
    BROKER_LOGIN_STATUS_READY = 2,
    BROKER_LOGIN_STATUS_FAILED = 3,
    BROKER_LOGIN_STATUS_LOGOUT = 4,
};

// True when the account is logged in and usable.
TRADEHOST_EXPORT bool isLoginStatusReady(EBROKER_LOGIN_STATUS status);

} // namespace nnservice
