#pragma once

#include "host/CAccountInfo.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <string>

namespace filterstest {

using AccountPtr = boost::shared_ptr<nnservice::CAccountInfo>;

// An account record built from its six identity fields; key and name are
// set to something unrelated to the identity on purpose.
inline AccountPtr makeAccount(int brokerType, int platform, const std::string& brokerId, int accountType,
                              const std::string& accountId, const std::string& subAccount = std::string())
{
    auto a = boost::make_shared<nnservice::CAccountInfo>();
    a->m_nBrokerType = brokerType;
    a->m_nPlatform = platform;
    a->m_strBrokerId = brokerId;
    a->m_nAccountType = accountType;
    a->m_strAccountId = accountId;
    a->m_strSubAccount = subAccount;
    a->m_strKey = "key-" + accountId;
    a->m_strName = "name-" + accountId;
    return a;
}

// A separate object with the same identity (and a different key).
inline AccountPtr sameAccount(const AccountPtr& a)
{
    auto b = boost::make_shared<nnservice::CAccountInfo>(*a);
    b->m_strKey += "-other";
    b->m_strName += "-other";
    return b;
}

} // namespace filterstest
