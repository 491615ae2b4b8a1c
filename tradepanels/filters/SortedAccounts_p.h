#pragma once

#include "host/CAccountInfo.h"
#include "tradepanels/filters/CAccountInfoFilter.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace ZR::detail {

// The accounts of a list in identity order, one per identity (the first of
// the list where several share one), ready to be compared with an installed
// filter or turned into a new one.
//
// Sorting compact keys in one block of memory is much cheaper than building
// a std::set, which compares records scattered over the heap n log n times;
// and an unchanged list is recognised before any node of a new set exists.
//
// What it must agree with: CAccountInfoLess, the order of CAccountInfoFilter.
// Each key encodes the six identity fields of nnservice::CAccountInfo, each
// field self-delimiting, so equal keys are equal identities whatever the
// order of the fields; the keys compare (as unsigned bytes) in the order of
// CAccountInfoLess. Only that order is stated twice, and nothing answered
// depends on it: the set is built by std::set itself with the sorted
// entries as hints, and the comparison with a filter looks up whatever its
// walk in step does not find. Keys in another order would cost time, never
// a wrong set or a wrong "changed".
class SortedAccounts
{
public:
    using AccountPtr = boost::shared_ptr<nnservice::CAccountInfo>;

    explicit SortedAccounts(const std::list<AccountPtr>& list);
    ~SortedAccounts();
    SortedAccounts(const SortedAccounts&) = delete;
    SortedAccounts& operator=(const SortedAccounts&) = delete;

    // Whether the filter holds exactly these accounts.
    bool sameAs(const CAccountInfoFilter& filter) const;
    // A filter of these accounts.
    boost::shared_ptr<CAccountInfoFilter> toFilter() const;

private:
    // The 16 key bytes after the prefix that all keys share are held as two
    // big-endian numbers, so that most comparisons of the sort stay inside
    // the entries.
    struct Entry
    {
        std::uint64_t head0;
        std::uint64_t head1;
        std::size_t offset;
        std::uint32_t length;
        std::uint32_t index; // into m_accounts, i.e. the position in the list
    };

    const AccountPtr& account(const Entry& entry) const { return *m_accounts[entry.index]; }
    int compareTails(const Entry& a, const Entry& b) const;

    std::vector<const AccountPtr*> m_accounts;
    std::vector<Entry> m_entries;
    std::unique_ptr<unsigned char[]> m_keys;
    std::size_t m_skip = 0; // the length of the prefix all keys share
};

} // namespace ZR::detail
