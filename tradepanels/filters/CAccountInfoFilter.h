#pragma once

#include "tradepanels/filters/CAccountInfoLess.h"
#include "tradepanels/tradepanels_export.h"

#include <boost/shared_ptr.hpp>

#include <set>

namespace ZR {

/// The accounts a data view is narrowed to: an ordered set of account
/// records, one entry per account identity (see CAccountInfoLess).
///
/// It is a std::set so that data views can use it as one: find()/count() to
/// test a row's account, iteration in identity order, size(). Holding an
/// account record that compares equal is enough; it need not be the same
/// object. See [docs/filters-and-badge.md](../../docs/filters-and-badge.md).
class TRADEPANELS_EXPORT CAccountInfoFilter
    : public std::set<boost::shared_ptr<nnservice::CAccountInfo>, CAccountInfoLess>
{
public:
    using std::set<boost::shared_ptr<nnservice::CAccountInfo>, CAccountInfoLess>::set;

    /// Same accounts, in one linear pass over both sets.
    bool sameAccounts(const CAccountInfoFilter& other) const;

    /// Same accounts (sameAccounts()). std::set's own == would compare the
    /// pointers, which says nothing about two records of the same account.
    friend bool operator==(const CAccountInfoFilter& a, const CAccountInfoFilter& b)
    {
        return a.sameAccounts(b);
    }
    /// Not the same accounts.
    friend bool operator!=(const CAccountInfoFilter& a, const CAccountInfoFilter& b)
    {
        return !a.sameAccounts(b);
    }
};

} // namespace ZR
