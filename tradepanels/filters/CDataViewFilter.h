#pragma once

#include "host/CAccountInfo.h"
#include "host/EKoTraderType.h"
#include "tradepanels/filters/CAccountInfoFilter.h"
#include "tradepanels/filters/EDataViewFilter.h"
#include "tradepanels/filters/EFutureFilter.h"
#include "tradepanels/tradepanels_export.h"

#include <QString>

#include <boost/shared_ptr.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <atomic>
#include <list>
#include <vector>

namespace ZR {

/// What a data view (positions, orders, deals) is narrowed to: a category
/// (EDataViewFilter, DVF_ALL by default) and an optional set of accounts
/// (none by default, meaning every account).
///
/// Thread rules: every member may be called from any thread. The account
/// filter is read under a shared lock and replaced or dropped under an
/// exclusive one; an installed CAccountInfoFilter is never changed, so a
/// pointer obtained from getAccountFilter() stays a consistent snapshot for
/// as long as it is held, whatever is set afterwards. The category is an
/// atomic value of its own, not ordered with the account filter.
/// See [docs/filters-and-badge.md](../../docs/filters-and-badge.md).
class TRADEPANELS_EXPORT CDataViewFilter
{
public:
    /// The account list setAccountInfos() takes.
    using AccountInfoList = std::list<boost::shared_ptr<nnservice::CAccountInfo>>;

    /// Category DVF_ALL, no account filter.
    CDataViewFilter();
    virtual ~CDataViewFilter();

    CDataViewFilter(const CDataViewFilter&) = delete;
    CDataViewFilter& operator=(const CDataViewFilter&) = delete;

    /// Sets the category.
    void setFilter(EDataViewFilter filter);
    /// The category; DVF_ALL means no category filter.
    EDataViewFilter getFilter() const;

    /// Narrows to the given accounts (duplicates count once); an empty list
    /// drops the account filter. Returns true when the account filter
    /// changed. Concurrent calls are serialised, so each true return stands
    /// for exactly one change.
    bool setAccountInfos(const AccountInfoList& accountInfos);
    /// Drops the account filter: every account passes.
    void clearAccountFilter();

    /// The installed account filter, null when there is none. Read-only:
    /// it is shared with every other holder.
    boost::shared_ptr<const CAccountInfoFilter> getAccountFilter() const;

    /// The categories offered under a trade type, in order of presentation;
    /// empty when the trade type has no category choice.
    static std::vector<int> getDataViewFilters(nnservice::EKoTraderType tradeType);
    /// The caption of a category value; empty for any other value.
    static QString getTextForFilter(int filter);
    /// The category of a futures view's filter value; DVF_ALL for an unknown one.
    static EDataViewFilter fromFutureFilter(EFutureFilter filter);

private:
    mutable boost::shared_mutex m_mutex; // guards m_accountFilter
    std::atomic<EDataViewFilter> m_filter;
    boost::shared_ptr<CAccountInfoFilter> m_accountFilter;
};

} // namespace ZR
