#include "tradepanels/filters/CAccountInfoFilter.h"

namespace ZR {

bool CAccountInfoFilter::sameAccounts(const CAccountInfoFilter& other) const
{
    if (size() != other.size()) {
        return false;
    }
    for (auto a = begin(), b = other.begin(); a != end(); ++a, ++b) {
        if (CAccountInfoLess::compare(*a, *b) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace ZR
