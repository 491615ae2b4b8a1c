/*
 * Copyable product value whose key is its numeric id in decimal: id 42 gives "42".
 */
#include "host/CProduct.h"

#include <string>

namespace nnservice {

CProduct::CProduct() = default;
CProduct::CProduct(const CProduct&) = default;
CProduct& CProduct::operator=(const CProduct&) = default;
CProduct::~CProduct() = default;

std::string CProduct::getKey() const
{
    return std::to_string(m_nProductId);
}

} // namespace nnservice
