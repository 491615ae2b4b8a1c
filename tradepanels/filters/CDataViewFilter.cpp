#include "tradepanels/filters/CDataViewFilter.h"

#include "tradepanels/filters/SortedAccounts_p.h"

#include <boost/thread/locks.hpp>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace ZR {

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
    std::optional<detail::SortedAccounts> accounts;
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
