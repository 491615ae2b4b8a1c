#pragma once

#include "host/IData.h"
#include "host/tradehost_export.h"

#include <string>

namespace nnservice {

/// Description of one broker account.
///
/// The identity of an account is its six identity fields, compared in this
/// order: m_nBrokerType, m_nPlatform, m_strBrokerId, m_nAccountType,
/// m_strAccountId, m_strSubAccount. The key (getKey()) is the account's
/// identifier inside the user configuration.
class TRADEHOST_EXPORT CAccountInfo : public IData
{
public:
    /// A record with empty fields.
    CAccountInfo();
    /// Copies a record.
    CAccountInfo(const CAccountInfo&);
    /// Copies a record.
    CAccountInfo& operator=(const CAccountInfo&);
    ~CAccountInfo() override;

    /// m_strKey.
    std::string getKey() const override;

    int m_nBrokerType = 0;       ///< identity 1: nnservice::EKOBrokerType
    int m_nPlatform = 0;         ///< identity 2: trading platform (counter system) number
    std::string m_strBrokerId;   ///< identity 3: broker (firm) code
    int m_nAccountType = 0;      ///< identity 4: account type within the broker
    std::string m_strAccountId;  ///< identity 5: account number at the broker
    std::string m_strSubAccount; ///< identity 6: sub-account, empty when none

    std::string m_strKey;  ///< the account's identifier (getKey())
    std::string m_strName; ///< display name
};

} // namespace nnservice
