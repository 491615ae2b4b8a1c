/*
 * Defines the group's copy, move and destruction out of line, all memberwise.
 */
#include "host/CAccountGroup.h"

namespace ZR {

CAccountGroup::CAccountGroup() = default;
CAccountGroup::CAccountGroup(const CAccountGroup&) = default;
// Being noexcept lets std::vector move groups when it reallocates.
CAccountGroup::CAccountGroup(CAccountGroup&&) noexcept = default;
CAccountGroup& CAccountGroup::operator=(const CAccountGroup&) = default;
CAccountGroup& CAccountGroup::operator=(CAccountGroup&&) noexcept = default;
CAccountGroup::~CAccountGroup() = default;

} // namespace ZR
