#pragma once

#include "host/EBrokerLoginStatus.h"
#include "host/tradehost_export.h"

#include <string>

namespace ZR {

/// The host application adaptor: the terminal's link to its servers.
class TRADEHOST_EXPORT IVelmarAdaptor
{
public:
    /// Whether the terminal is connected to its servers.
    virtual bool isOnline() const = 0;
    /// The broker login status of the account with that key.
    virtual nnservice::EBROKER_LOGIN_STATUS getBrokerLoginStatus(const std::string& accountKey) = 0;

    virtual ~IVelmarAdaptor();
};

} // namespace ZR
