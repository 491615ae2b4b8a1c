/*
 * Implements the account record's memberwise copying and its key lookup.
 */
#include "host/CAccountInfo.h"

namespace nnservice {

CAccountInfo::CAccountInfo() = default;
CAccountInfo::CAccountInfo(const CAccountInfo&) = default;
CAccountInfo& CAccountInfo::operator=(const CAccountInfo&) = default;
CAccountInfo::~CAccountInfo() = default;

std::string CAccountInfo::getKey() const
{
    // Returned by value, so the caller's string outlives the record.
    return m_strKey;
}

} // namespace nnservice
