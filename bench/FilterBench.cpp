// The data view filter against building the std::set of the same records.
#include "bench/BenchSupport.h"

#include "tradepanels/filters/CAccountInfoLess.h"
#include "tradepanels/filters/CDataViewFilter.h"

#include <set>

namespace {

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

void BM_setAccountInfosUnchanged(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(static_cast<int>(state.range(0)));
    ZR::CDataViewFilter filter;
    filter.setAccountInfos(accounts);
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter.setAccountInfos(accounts));
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.accountSet");
}

void BM_floorAccountSet(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::set<boost::shared_ptr<nnservice::CAccountInfo>, ZR::CAccountInfoLess> set(accounts.begin(),
                                                                                       accounts.end());
        benchmark::DoNotOptimize(set);
    }
    bench::setCalls(state, 1);
}

} // namespace

BENCHMARK(BM_setAccountInfosChanged)->Name("filter.setAccountInfos")->Apply(sizes);
BENCHMARK(BM_setAccountInfosUnchanged)->Name("filter.setAccountInfos(unchanged)")->Apply(sizes);
BENCHMARK(BM_floorAccountSet)->Name("floor.accountSet")->Apply(sizes);
