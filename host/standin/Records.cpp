// Host core records and the small value types.
#include "host/CAccount.h"
#include "host/CAccountGroup.h"
#include "host/CAccountInfo.h"
#include "host/CAccountProductGroup.h"
#include "host/CLayoutPage.h"
#include "host/CProduct.h"
#include "host/IData.h"

#include <string>

namespace nnservice {

// Defaulted out of line, so this file holds the one definition of the destructor body that derived
// classes call.
IData::~IData() = default;

CAccountInfo::CAccountInfo() = default;
CAccountInfo::CAccountInfo(const CAccountInfo&) = default;
CAccountInfo& CAccountInfo::operator=(const CAccountInfo&) = default;
CAccountInfo::~CAccountInfo() = default;

std::string CAccountInfo::getKey() const
{
    return m_strKey;
}

CProduct::CProduct() = default;
CProduct::CProduct(const CProduct&) = default;
CProduct& CProduct::operator=(const CProduct&) = default;
CProduct::~CProduct() = default;

std::string CProduct::getKey() const
{
    // The key is the id as decimal text: product 1002 has the key "1002".
    return std::to_string(m_nProductId);
}

} // namespace nnservice

namespace ZR {

CAccount::CAccount() = default;
// Copies just the CAccountInfo part; members that CAccount itself adds start as they do in a
// default-constructed account.
CAccount::CAccount(const nnservice::CAccountInfo& info) : nnservice::CAccountInfo(info) {}
CAccount::~CAccount() = default;

nnservice::CAccountInfo CAccount::toInfo() const
{
    // Slices on purpose: the result is a separate CAccountInfo object, without whatever CAccount
    // adds to it.
    return nnservice::CAccountInfo(*this);
}

CAccountGroup::CAccountGroup() = default;
CAccountGroup::CAccountGroup(const CAccountGroup&) = default;
// noexcept matters to containers that test for it: std::vector, when it grows, moves such elements
// and otherwise copies them if it can. Dropping it here or on the assignment would turn moves into
// copies without any compile error.
CAccountGroup::CAccountGroup(CAccountGroup&&) noexcept = default;
CAccountGroup& CAccountGroup::operator=(const CAccountGroup&) = default;
CAccountGroup& CAccountGroup::operator=(CAccountGroup&&) noexcept = default;
CAccountGroup::~CAccountGroup() = default;

CAccountProductGroup::CAccountProductGroup() = default;
CAccountProductGroup::CAccountProductGroup(const CAccountProductGroup&) = default;
CAccountProductGroup& CAccountProductGroup::operator=(const CAccountProductGroup&) = default;
CAccountProductGroup::~CAccountProductGroup() = default;

} // namespace ZR

namespace VQ {

CLayoutPage::CLayoutPage() = default;
CLayoutPage::CLayoutPage(const CLayoutPage&) = default;
CLayoutPage& CLayoutPage::operator=(const CLayoutPage&) = default;
CLayoutPage::~CLayoutPage() = default;

} // namespace VQ
