/*
 * Counts exactly one login status as ready and every other value as not ready.
 */
#include "host/EBrokerLoginStatus.h"

namespace nnservice {

bool isLoginStatusReady(EBROKER_LOGIN_STATUS status)
{
    return status == BROKER_LOGIN_STATUS_READY;
}

} // namespace nnservice
