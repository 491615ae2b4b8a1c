#pragma once

#include "host/CAccountInfo.h"
#include "tradepanels/tradepanels_export.h"

#include <boost/shared_ptr.hpp>

namespace ZR {

/// Orders account records by identity: a null pointer first, then the six
/// identity fields of nnservice::CAccountInfo in their documented order
/// (broker type, platform, broker id, account type, account id, sub-account;
/// integers numerically, strings byte-wise). Two distinct objects with equal
/// identity fields are the same account.
///
/// Inline on purpose: it runs O(n log n) times while a filter of many
/// accounts is built.
struct TRADEPANELS_EXPORT CAccountInfoLess
{
    /// The pointer type compared.
    using Ptr = boost::shared_ptr<nnservice::CAccountInfo>;

    /// Three-way comparison: < 0, 0 or > 0. One pass decides both "less" and
    /// "same account", which keeps comparing two whole filters linear.
    static int compare(const Ptr& a, const Ptr& b)
    {
        if (a == b) {
            return 0; // the same object, or both null
        }
        if (!a) {
            return -1;
        }
        if (!b) {
            return 1;
        }
        if (a->m_nBrokerType != b->m_nBrokerType) {
            return a->m_nBrokerType < b->m_nBrokerType ? -1 : 1;
        }
        if (a->m_nPlatform != b->m_nPlatform) {
            return a->m_nPlatform < b->m_nPlatform ? -1 : 1;
        }
        // std::string::compare is byte-wise (char_traits<char> compares as
        // unsigned char), so the order does not depend on the sign of char.
        if (const int c = a->m_strBrokerId.compare(b->m_strBrokerId)) {
            return c;
        }
        if (a->m_nAccountType != b->m_nAccountType) {
            return a->m_nAccountType < b->m_nAccountType ? -1 : 1;
        }
        if (const int c = a->m_strAccountId.compare(b->m_strAccountId)) {
            return c;
        }
        return a->m_strSubAccount.compare(b->m_strSubAccount);
    }

    /// Whether \a a orders before \a b.
    bool operator()(const Ptr& a, const Ptr& b) const { return compare(a, b) < 0; }
};

} // namespace ZR
