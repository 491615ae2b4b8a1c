#include "tradepanels/filters/SortedAccounts_p.h"

#include "tradepanels/filters/CAccountInfoLess.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstring>
#include <string>

namespace ZR::detail {

namespace {

// Eight key bytes as one number that compares as they do.
std::uint64_t bigEndian(const unsigned char* p)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    return __builtin_bswap64(value);
#else
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
#endif
}

// Eight key bytes from `from` on, zeros past the end of the key.
std::uint64_t padded(const unsigned char* key, std::size_t length, std::size_t from)
{
    if (from + 8 <= length) {
        return bigEndian(key + from);
    }
    std::uint64_t value = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        value = (value << 8) | (i < length ? key[i] : 0u);
    }
    return value;
}

// Big-endian with the sign bit flipped: unsigned byte order is numeric order.
unsigned char* putInt(unsigned char* out, int value)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(value) ^ 0x80000000u;
    out[0] = static_cast<unsigned char>(bits >> 24);
    out[1] = static_cast<unsigned char>(bits >> 16);
    out[2] = static_cast<unsigned char>(bits >> 8);
    out[3] = static_cast<unsigned char>(bits);
    return out + 4;
}

// A zero byte becomes 00 FF and the end 00 00, so a string sorts before
// every longer string it begins, as std::string::compare has it, and no
// string's key begins another's.
unsigned char* putString(unsigned char* out, const std::string& text)
{
    if (!text.empty()) {
        if (text.find('\0') == std::string::npos) {
            std::memcpy(out, text.data(), text.size());
            out += text.size();
        } else {
            for (const char c : text) {
                *out++ = static_cast<unsigned char>(c);
                if (c == '\0') {
                    *out++ = 0xff;
                }
            }
        }
    }
    out[0] = 0;
    out[1] = 0;
    return out + 2;
}

// The most bytes the key of a record takes: a marker, three numbers and
// three strings, each string at most twice its length and its end.
std::size_t keyBound(const nnservice::CAccountInfo* record)
{
    if (!record) {
        return 1;
    }
    return 1 + 3 * 4 +
           2 * (record->m_strBrokerId.size() + record->m_strAccountId.size() +
                record->m_strSubAccount.size() + 3);
}

} // namespace

SortedAccounts::SortedAccounts(const std::list<AccountPtr>& list)
{
    m_accounts.reserve(list.size());
    m_entries.reserve(list.size());
    std::size_t bound = 0;
    for (const AccountPtr& account : list) {
        bound += keyBound(account.get());
    }
    m_keys.reset(new unsigned char[bound]);

    unsigned char* const keys = m_keys.get();
    std::size_t at = 0;
    for (const AccountPtr& account : list) {
        Entry entry{0, 0, at, 1, static_cast<std::uint32_t>(m_accounts.size())};
        if (const nnservice::CAccountInfo* record = account.get()) {
            // The identity fields in the order of CAccountInfoLess.
            unsigned char* out = keys + at;
            *out++ = 1;
            out = putInt(out, record->m_nBrokerType);
            out = putInt(out, record->m_nPlatform);
            out = putString(out, record->m_strBrokerId);
            out = putInt(out, record->m_nAccountType);
            out = putString(out, record->m_strAccountId);
            out = putString(out, record->m_strSubAccount);
            entry.length = static_cast<std::uint32_t>(out - (keys + at));
            at += entry.length;
        } else {
            keys[at++] = 0; // null sorts first
        }
        m_entries.push_back(entry);
        m_accounts.push_back(&account);
    }

    // The heads begin where the keys begin to differ: accounts of one
    // broker mostly share the first fields, which would leave the heads
    // equal and every comparison to the rest of the keys.
    std::size_t common = m_entries.empty() ? 0 : m_entries.front().length;
    const unsigned char* const first = keys;
    for (const Entry& entry : m_entries) {
        const std::size_t limit = std::min<std::size_t>(common, entry.length);
        std::size_t i = 0;
        while (i < limit && keys[entry.offset + i] == first[i]) {
            ++i;
        }
        common = i;
    }
    m_skip = common;
    for (Entry& entry : m_entries) {
        entry.head0 = padded(keys + entry.offset, entry.length, m_skip);
        entry.head1 = padded(keys + entry.offset, entry.length, m_skip + 8);
    }

    // Equal identities end up side by side, the first in list order first:
    // it is the one a std::set built from the list would keep.
    std::sort(m_entries.begin(), m_entries.end(), [this](const Entry& a, const Entry& b) {
        if (a.head0 != b.head0) {
            return a.head0 < b.head0;
        }
        if (a.head1 != b.head1) {
            return a.head1 < b.head1;
        }
        const int c = compareTails(a, b);
        return c != 0 ? c < 0 : a.index < b.index;
    });
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [this](const Entry& a, const Entry& b) {
                                    return a.head0 == b.head0 && a.head1 == b.head1 &&
                                           compareTails(a, b) == 0;
                                }),
                    m_entries.end());
}

SortedAccounts::~SortedAccounts() = default;

bool SortedAccounts::sameAs(const CAccountInfoFilter& filter) const
{
    if (filter.size() != m_entries.size()) {
        return false;
    }
    // Walked in step; usually the same record objects are passed again,
    // which the comparison sees at once.
    auto entry = m_entries.begin();
    for (const AccountPtr& held : filter) {
        const AccountPtr& ours = account(*entry);
        if (held.get() != ours.get() && CAccountInfoLess::compare(held, ours) != 0) {
            // The entries so far are the filter's first ones; the rest are
            // distinct from them and as many as the filter's rest, so the
            // sets are equal when the filter holds each of them.
            return std::all_of(entry, m_entries.end(),
                               [&](const Entry& e) { return filter.count(account(e)) != 0; });
        }
        ++entry;
    }
    return true;
}

boost::shared_ptr<CAccountInfoFilter> SortedAccounts::toFilter() const
{
    // From the last to the first, each before the one added last: a hint at
    // the front costs one comparison, at the back two.
    auto filter = boost::make_shared<CAccountInfoFilter>();
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        filter->emplace_hint(filter->begin(), account(*entry));
    }
    return filter;
}

// The keys past both heads; their common prefix and heads are equal. Keys
// that end within the heads are zero-padded there: the length decides
// between such a key and one that goes on with zeros.
int SortedAccounts::compareTails(const Entry& a, const Entry& b) const
{
    // Word by word: keys are short, a call to memcmp costs more than the
    // comparison.
    const std::size_t common = std::min(a.length, b.length);
    const unsigned char* pa = m_keys.get() + a.offset;
    const unsigned char* pb = m_keys.get() + b.offset;
    std::size_t i = m_skip + 16;
    for (; i + 8 <= common; i += 8) {
        const std::uint64_t wa = bigEndian(pa + i);
        const std::uint64_t wb = bigEndian(pb + i);
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
    }
    for (; i < common; ++i) {
        if (pa[i] != pb[i]) {
            return pa[i] < pb[i] ? -1 : 1;
        }
    }
    return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
}

} // namespace ZR::detail
