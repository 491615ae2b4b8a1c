// The product search box against building the same text list and index.
#include "bench/BenchSupport.h"

#include "host/StringConvert.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"

#include <QMap>
#include <QStringList>

namespace {

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("products")->Unit(benchmark::kMicrosecond);
}

// A widget showing every product of the profile, "全部产品" chosen.
struct Box
{
    explicit Box(int products) : widget(0)
    {
        bench::install(bench::productProfile(products));
        widget.resetProducts();
        widget.refreshData();
        widget.setCurrentIndex(0);
    }
    ZR::CProductInputSelectWidget widget;
};

void BM_refreshData(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        box.widget.refreshData();
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.textIndex");
}

void BM_getProducts(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.widget.getProducts());
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.textIndex");
}

void BM_getAccounts(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.widget.getAccounts(0));
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.textIndex");
}

void BM_getAccountInfos(benchmark::State& state)
{
    Box box(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.widget.getAccountInfos());
    }
    bench::setCalls(state, 1);
    bench::setFloor(state, "floor.textIndex");
}

void BM_floorTextIndex(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(static_cast<int>(state.range(0)));
    const QString all = QStringLiteral("全部产品");
    for (auto _ : state) {
        QStringList texts;
        texts.reserve(profile.products.size() + 1);
        texts.append(all);
        for (const auto& product : profile.products) {
            texts.append(VQ::sToQs(product->m_strName));
        }
        QMap<QString, int> index;
        for (int p = 0; p < texts.size(); ++p) {
            index[texts.at(p)] = p;
        }
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(index);
    }
    bench::setCalls(state, 1);
}

} // namespace

BENCHMARK(BM_refreshData)->Name("product.refreshData")->Apply(sizes);
BENCHMARK(BM_getProducts)->Name("product.getProducts")->Apply(sizes);
BENCHMARK(BM_getAccounts)->Name("product.getAccounts")->Apply(sizes);
BENCHMARK(BM_getAccountInfos)->Name("product.getAccountInfos")->Apply(sizes);
BENCHMARK(BM_floorTextIndex)->Name("floor.textIndex")->Apply(sizes);
