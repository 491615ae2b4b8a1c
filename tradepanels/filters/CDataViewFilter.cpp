#include "tradepanels/filters/CDataViewFilter.h"

#include <boost/make_shared.hpp>
#include <boost/thread/locks.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZR {

namespace {

// The accounts of a list in identity order, one per identity, each with its
// identity encoded as bytes that compare (memcmp) in CAccountInfoLess order.
// Sorting these compact keys in one block of memory is much cheaper than
// building a std::set, which compares records scattered over the heap
// n log n times; and an unchanged list is recognised before any node of a
// new set is allocated.
class SortedAccounts
{
public:
    explicit SortedAccounts(const CDataViewFilter::AccountInfoList& list)
    {
        m_accounts.reserve(list.size());
        m_entries.reserve(list.size());
        m_keys.reserve(list.size() * 40);
        for (const auto& account : list) {
            const auto offset = static_cast<std::uint32_t>(m_keys.size());
            encode(account.get());
            Entry entry{0,
                        0,
                        account.get(),
                        offset,
                        static_cast<std::uint32_t>(m_keys.size() - offset),
                        static_cast<std::uint32_t>(m_accounts.size())};
            entry.head0 = head(offset, 0);
            entry.head1 = head(offset, 8);
            m_entries.push_back(entry);
            m_accounts.push_back(&account);
        }
        // Equal identities end up side by side, the first in list order first:
        // it is the one a std::set built from the list would keep.
        std::sort(m_entries.begin(), m_entries.end(), [this](const Entry& a, const Entry& b) {
            const int c = compareKeys(a, b);
            return c != 0 ? c < 0 : a.index < b.index;
        });
        m_entries.erase(
            std::unique(m_entries.begin(), m_entries.end(),
                        [this](const Entry& a, const Entry& b) { return compareKeys(a, b) == 0; }),
            m_entries.end());
    }

    // Whether the filter holds exactly these accounts. Usually the same
    // record objects are passed again, which the comparison sees at once.
    bool sameAs(const CAccountInfoFilter& filter) const
    {
        if (filter.size() != m_entries.size()) {
            return false;
        }
        auto entry = m_entries.begin();
        for (const auto& held : filter) {
            if (held.get() != entry->record &&
                CAccountInfoLess::compare(held, *m_accounts[entry->index]) != 0) {
                return false;
            }
            ++entry;
        }
        return true;
    }

    boost::shared_ptr<CAccountInfoFilter> toFilter() const
    {
        auto filter = boost::make_shared<CAccountInfoFilter>();
        for (const Entry& entry : m_entries) {
            filter->emplace_hint(filter->end(), *m_accounts[entry.index]);
        }
        return filter;
    }

private:
    // The first 16 key bytes are held as two big-endian numbers, so that most
    // comparisons of the sort stay inside the entries.
    struct Entry
    {
        std::uint64_t head0;
        std::uint64_t head1;
        const nnservice::CAccountInfo* record;
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t index; // into m_accounts, i.e. the position in the list
    };

    void encodeInt(int value)
    {
        // Big-endian with the sign bit flipped: unsigned byte order is numeric order.
        const std::uint32_t bits = static_cast<std::uint32_t>(value) ^ 0x80000000u;
        const char bytes[4] = {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                               static_cast<char>(bits >> 8), static_cast<char>(bits)};
        m_keys.append(bytes, sizeof bytes);
    }

    void encodeString(const std::string& text)
    {
        // A zero byte becomes 00 FF and the end 00 00, so a string sorts
        // before every longer string it begins, as std::string::compare has it.
        if (text.find('\0') == std::string::npos) {
            m_keys.append(text);
        } else {
            for (const char c : text) {
                m_keys.push_back(c);
                if (c == '\0') {
                    m_keys.push_back('\xff');
                }
            }
        }
        m_keys.append(2, '\0');
    }

    void encode(const nnservice::CAccountInfo* account)
    {
        if (!account) {
            m_keys.push_back('\0'); // null sorts first
            return;
        }
        m_keys.push_back('\1');
        encodeInt(account->m_nBrokerType);
        encodeInt(account->m_nPlatform);
        encodeString(account->m_strBrokerId);
        encodeInt(account->m_nAccountType);
        encodeString(account->m_strAccountId);
        encodeString(account->m_strSubAccount);
    }

    // Eight key bytes as one number that compares as they do.
    static std::uint64_t bigEndian(const char* p)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        std::uint64_t value;
        std::memcpy(&value, p, sizeof value);
        return __builtin_bswap64(value);
#else
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value = (value << 8) | static_cast<unsigned char>(p[i]);
        }
        return value;
#endif
    }

    std::uint64_t head(std::uint32_t offset, std::uint32_t from) const
    {
        std::uint64_t value = 0;
        for (std::uint32_t i = from; i < from + 8; ++i) {
            const std::size_t at = offset + i;
            value = (value << 8) | (at < m_keys.size() ? static_cast<unsigned char>(m_keys[at]) : 0u);
        }
        return value;
    }

    // Keys shorter than 16 bytes are zero-padded in the heads; the length
    // decides between such a key and one that goes on with zeros.
    int compareKeys(const Entry& a, const Entry& b) const
    {
        if (a.head0 != b.head0) {
            return a.head0 < b.head0 ? -1 : 1;
        }
        if (a.head1 != b.head1) {
            return a.head1 < b.head1 ? -1 : 1;
        }
        // The rest word by word: keys are short, a call to memcmp costs more
        // than the comparison.
        const std::uint32_t common = std::min(a.length, b.length);
        const char* pa = m_keys.data() + a.offset;
        const char* pb = m_keys.data() + b.offset;
        std::uint32_t i = 16;
        for (; i + 8 <= common; i += 8) {
            const std::uint64_t wa = bigEndian(pa + i);
            const std::uint64_t wb = bigEndian(pb + i);
            if (wa != wb) {
                return wa < wb ? -1 : 1;
            }
        }
        for (; i < common; ++i) {
            if (pa[i] != pb[i]) {
                return static_cast<unsigned char>(pa[i]) < static_cast<unsigned char>(pb[i]) ? -1 : 1;
            }
        }
        return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
    }

    std::vector<const boost::shared_ptr<nnservice::CAccountInfo>*> m_accounts;
    std::vector<Entry> m_entries;
    std::string m_keys;
};

} // namespace

CDataViewFilter::CDataViewFilter() : m_filter(DVF_ALL) {}

CDataViewFilter::~CDataViewFilter() = default;

void CDataViewFilter::setFilter(EDataViewFilter filter)
{
    // The category is a value on its own; nothing else is published with it.
    m_filter.store(filter, std::memory_order_relaxed);
}

EDataViewFilter CDataViewFilter::getFilter() const
{
    return m_filter.load(std::memory_order_relaxed);
}

bool CDataViewFilter::setAccountInfos(const AccountInfoList& accountInfos)
{
    // The old filter is released only after the lock is let go: freeing a
    // large set must not hold up readers.
    boost::shared_ptr<CAccountInfoFilter> old;

    if (accountInfos.empty()) {
        boost::unique_lock<boost::shared_mutex> lock(m_mutex);
        if (!m_accountFilter) {
            return false;
        }
        old.swap(m_accountFilter);
        return true;
    }

    // Compared and built outside the lock; it is the bulk of the work.
    // Callers mostly pass the very records of the installed filter again:
    // equal sets of objects are equal sets of accounts, found without
    // reading a record. Such a list has as many entries as the filter (a
    // duplicate would make it longer), so the objects are only gathered when
    // the sizes agree. Otherwise the identities decide.
    std::vector<const nnservice::CAccountInfo*> objects;
    std::optional<SortedAccounts> accounts;
    const auto matches = [&](const CAccountInfoFilter& filter) {
        if (accountInfos.size() == filter.size()) {
            if (objects.empty()) {
                objects.reserve(accountInfos.size());
                for (const auto& account : accountInfos) {
                    objects.push_back(account.get());
                }
                std::sort(objects.begin(), objects.end());
            }
            // The filter's objects are distinct (one per identity): each of
            // them among as many of ours is the same set.
            if (std::all_of(filter.begin(), filter.end(), [&objects](const auto& account) {
                    return std::binary_search(objects.begin(), objects.end(), account.get());
                })) {
                return true;
            }
        }
        if (!accounts) {
            accounts.emplace(accountInfos);
        }
        return accounts->sameAs(filter);
    };

    boost::shared_ptr<CAccountInfoFilter> seen;
    {
        boost::shared_lock<boost::shared_mutex> lock(m_mutex);
        seen = m_accountFilter;
    }
    bool same = seen && matches(*seen);
    boost::shared_ptr<CAccountInfoFilter> fresh;
    for (;;) {
        if (!same && !fresh) {
            if (!accounts) {
                accounts.emplace(accountInfos);
            }
            fresh = accounts->toFilter();
        }
        // Compare and replace as one step. The upgrade lock admits one writer
        // at a time, so two writers cannot both find the old filter and both
        // report a change, while readers keep the shared lock; they are held
        // off only for the pointer swap. Another writer may have come first:
        // then compare again with what it installed.
        boost::upgrade_lock<boost::shared_mutex> lock(m_mutex);
        if (m_accountFilter != seen) {
            seen = m_accountFilter;
            lock.unlock();
            same = seen && matches(*seen);
            continue;
        }
        if (same) {
            return false;
        }
        boost::upgrade_to_unique_lock<boost::shared_mutex> exclusive(lock);
        old = std::exchange(m_accountFilter, std::move(fresh));
        return true;
    }
}

void CDataViewFilter::clearAccountFilter()
{
    boost::shared_ptr<CAccountInfoFilter> old;
    boost::unique_lock<boost::shared_mutex> lock(m_mutex);
    old.swap(m_accountFilter);
}

boost::shared_ptr<const CAccountInfoFilter> CDataViewFilter::getAccountFilter() const
{
    boost::shared_lock<boost::shared_mutex> lock(m_mutex);
    return m_accountFilter;
}

std::vector<int> CDataViewFilter::getDataViewFilters(nnservice::EKoTraderType tradeType)
{
    switch (tradeType) {
    case nnservice::TRADER_TYPE_HKSTOCK:
    case nnservice::TRADER_TYPE_SKSTOCK:
        return {DVF_HK_CONNECT, DVF_SH_HK_CONNECT, DVF_SZ_HK_CONNECT};
    case nnservice::TRADER_TYPE_QUICK:
        return {DVF_ALL,           DVF_STOCK_CREDIT,  DVF_STOCK,      DVF_CREDIT, DVF_HK_CONNECT,
                DVF_SH_HK_CONNECT, DVF_SZ_HK_CONNECT, DVF_FUTURE_ALL, DVF_FUTURE, DVF_FUTURE_OPTION};
    default:
        return {};
    }
}

QString CDataViewFilter::getTextForFilter(int filter)
{
    switch (filter) {
    case DVF_STOCK:
        return QStringLiteral("股票");
    case DVF_FUTURE:
        return QStringLiteral("期货");
    case DVF_CREDIT:
        return QStringLiteral("信用");
    case DVF_STOCK_CREDIT:
        return QStringLiteral("股票/信用");
    case DVF_SH_HK_CONNECT:
        return QStringLiteral("沪港通");
    case DVF_SZ_HK_CONNECT:
        return QStringLiteral("深港通");
    case DVF_HK_CONNECT:
        return QStringLiteral("沪港通/深港通");
    case DVF_FUTURE_OPTION:
        return QStringLiteral("期货期权");
    case DVF_FUTURE_ALL:
        return QStringLiteral("期货/期权");
    case DVF_STOCK_OPTION:
        return QStringLiteral("股票期权");
    case DVF_ALL:
        return QStringLiteral("全部");
    default:
        return QString();
    }
}

EDataViewFilter CDataViewFilter::fromFutureFilter(EFutureFilter filter)
{
    switch (filter) {
    case FF_ALL:
        return DVF_FUTURE_ALL;
    case FF_FUTURE:
        return DVF_FUTURE;
    case FF_OPTION:
        return DVF_FUTURE_OPTION;
    default:
        return DVF_ALL;
    }
}

} // namespace ZR
