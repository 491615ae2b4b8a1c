// The data view filter against the cheapest way to give its answers: a
// changed list against building the std::set of the same records (from the
// list as it comes, and sorted first), an unchanged one (the same records
// again, as callers pass them) against finding the installed set's objects
// among the list's.
#include "bench/BenchSupport.h"

#include "tradepanels/filters/CAccountInfoLess.h"
#include "tradepanels/filters/CDataViewFilter.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using AccountSet = std::set<boost::shared_ptr<nnservice::CAccountInfo>, ZR::CAccountInfoLess>;

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("accounts")->Unit(benchmark::kMicrosecond);
}

void BM_setAccountInfosChanged(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(static_cast<int>(state.range(0)));
    // The same accounts less one: every call changes the filter.
    bench::AccountInfoList fewer = accounts;
    fewer.pop_back();
    ZR::CDataViewFilter filter;
    filter.setAccountInfos(fewer);
    bool full = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.setAccountInfos(full ? accounts : fewer));
        full = !full;
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.accountSet");
}

// The same changes, against the other way to build the set.
void BM_setAccountInfosChangedSorted(benchmark::State& state)
{
    BM_setAccountInfosChanged(state);
    bench::setFloor(state, "floor.sortedAccountSet");
}

void BM_setAccountInfosUnchanged(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(static_cast<int>(state.range(0)));
    ZR::CDataViewFilter filter;
    filter.setAccountInfos(accounts);
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.setAccountInfos(accounts));
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.samePointers");
}

// A changed list ends in a new set of the records: the set built from the
// list, as the filter installs it (the old one freed, as the filter frees
// the one it replaces).
void BM_floorAccountSet(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AccountSet set(accounts.begin(), accounts.end());
        benchmark::DoNotOptimize(set);
    }
    bench::setCalls(state, 1);
}

// The same set, built from the records sorted first (in a vector, with the
// same order): a sequential build in place of a search per record, which
// pays once the records no longer fit in the caches.
void BM_floorSortedAccountSet(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<boost::shared_ptr<nnservice::CAccountInfo>> sorted(accounts.begin(), accounts.end());
        std::stable_sort(sorted.begin(), sorted.end(), ZR::CAccountInfoLess());
        AccountSet set(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(set);
    }
    bench::setCalls(state, 1);
}

// An unchanged list holds the installed set's own objects: the list's
// pointers gathered and sorted, each of the set's looked up among them. The
// set is built in order, as the filter builds the one it installs, so that
// its nodes lie in memory as the filter's do.
void BM_floorSamePointers(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(static_cast<int>(state.range(0)));
    const AccountSet unordered(accounts.begin(), accounts.end());
    AccountSet installed;
    for (const auto& account : unordered) {
        installed.emplace_hint(installed.end(), account);
    }
    for (auto _ : state) {
        std::vector<const nnservice::CAccountInfo*> objects;
        objects.reserve(accounts.size());
        for (const auto& account : accounts) {
            objects.push_back(account.get());
        }
        std::sort(objects.begin(), objects.end());
        const bool same = installed.size() == objects.size() &&
                          std::all_of(installed.begin(), installed.end(), [&objects](const auto& account) {
                              return std::binary_search(objects.begin(), objects.end(), account.get());
                          });
        benchmark::DoNotOptimize(same);
    }
    bench::setCalls(state, 1);
}

} // namespace

BENCHMARK(BM_setAccountInfosChanged)->Name("filter.setAccountInfos")->Apply(sizes);
BENCHMARK(BM_setAccountInfosChangedSorted)->Name("filter.setAccountInfos(sorted)")->Apply(sizes);
BENCHMARK(BM_setAccountInfosUnchanged)->Name("filter.setAccountInfos(unchanged)")->Apply(sizes);
BENCHMARK(BM_floorAccountSet)->Name("floor.accountSet")->Apply(sizes);
BENCHMARK(BM_floorSortedAccountSet)->Name("floor.sortedAccountSet")->Apply(sizes);
BENCHMARK(BM_floorSamePointers)->Name("floor.samePointers")->Apply(sizes);
