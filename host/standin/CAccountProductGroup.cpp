/*
 * Defines the product group's special members memberwise, so a field added to the class needs no
 * edit here.
 */
#include "host/CAccountProductGroup.h"

namespace ZR {

CAccountProductGroup::CAccountProductGroup() = default;
CAccountProductGroup::CAccountProductGroup(const CAccountProductGroup&) = default;
CAccountProductGroup& CAccountProductGroup::operator=(const CAccountProductGroup&) = default;
CAccountProductGroup::~CAccountProductGroup() = default;

} // namespace ZR
