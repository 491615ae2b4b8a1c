/*
 * Builds an account from a plain info record and converts it back.
 */
#include "host/CAccount.h"

namespace ZR {

CAccount::CAccount() = default;
CAccount::CAccount(const nnservice::CAccountInfo& info) : nnservice::CAccountInfo(info) {}
CAccount::~CAccount() = default;

nnservice::CAccountInfo CAccount::toInfo() const
{
    // Slices: only the base part is copied.
    return nnservice::CAccountInfo(*this);
}

} // namespace ZR
