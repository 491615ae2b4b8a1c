#pragma once

#include "host/CAccountInfo.h"
#include "host/tradehost_export.h"

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace nnservice {

/// A fund product and the accounts that hold it.
class TRADEHOST_EXPORT CProduct : public IData
{
public:
    /// Product 0 with no name and no accounts.
    CProduct();
    /// Copies a product.
    CProduct(const CProduct&);
    /// Copies a product.
    CProduct& operator=(const CProduct&);
    ~CProduct() override;

    /// The product id as decimal text.
    std::string getKey() const override;

    int m_nProductId = 0;                                        ///< the product id
    std::string m_strName;                                       ///< display name, UTF-8
    std::vector<boost::shared_ptr<CAccountInfo>> m_accountInfos; ///< the accounts that hold it
};

} // namespace nnservice
