/*
 * Plain value type whose construction, copying and destruction are all memberwise defaults.
 */
#include "host/CLayoutPage.h"

namespace VQ {

CLayoutPage::CLayoutPage() = default;
CLayoutPage::CLayoutPage(const CLayoutPage&) = default;
CLayoutPage& CLayoutPage::operator=(const CLayoutPage&) = default;
CLayoutPage::~CLayoutPage() = default;

} // namespace VQ
