#pragma once

#include "host/CAccountInfo.h"
#include "host/tradehost_export.h"

namespace ZR {

/// An account of the logged-in user. A shared pointer to it is used as a
/// shared pointer to its account-info part.
class TRADEHOST_EXPORT CAccount : public nnservice::CAccountInfo
{
public:
    /// An account with empty fields.
    CAccount();
    /// An account with the fields of \a info.
    explicit CAccount(const nnservice::CAccountInfo& info);
    ~CAccount() override;

    /// A copy of the account-info record.
    nnservice::CAccountInfo toInfo() const;
};

} // namespace ZR
