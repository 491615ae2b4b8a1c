// Heap held at 100,000 accounts or products, against the floors' own
// containers. Each figure is taken once, after the inputs exist and after a
// warm-up object of the same kind has filled Qt's process-wide caches.
#include "bench/BenchSupport.h"

#include "host/CComboPushButton.h"
#include "host/EKoTraderType.h"
#include "host/StringConvert.h"
#include "tradepanels/filters/CAccountInfoLess.h"
#include "tradepanels/filters/CDataViewFilter.h"
#include "tradepanels/selectors/CAccountGroupSelector.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <set>

namespace {

constexpr int kGroups = 10000;
constexpr int kAccounts = 100000;
constexpr int kProducts = 100000;

// Runs build() once, keeps what it returns alive while the heap is read.
template <typename Build> void measure(benchmark::State& state, Build build)
{
    {
        auto warmUp = build(); // Qt's style, font and metatype caches
        (void)warmUp;
    }
    for (auto _ : state) {
        const std::size_t before = bench::heapInUse();
        auto held = build();
        const std::size_t after = bench::heapInUse();
        benchmark::DoNotOptimize(held);
        state.counters["heap_bytes"] = benchmark::Counter(static_cast<double>(after - before));
    }
}

void BM_heapSelector(benchmark::State& state)
{
    bench::install(bench::groupProfile(kGroups, kAccounts));
    measure(state, [] {
        auto selector = std::make_unique<ZR::CAccountGroupSelector>(nnservice::TRADER_TYPE_STOCK);
        selector->reload();
        return selector;
    });
    bench::setFloor(state, "floor.heapComboFill");
}

void BM_heapComboFill(benchmark::State& state)
{
    const QVector<ZR::CAccountGroup> list = bench::groupProfile(kGroups, kAccounts).accountGroups.value(2);
    measure(state, [&list] {
        auto combo = std::make_unique<VQ::CComboPushButton>(QStringLiteral("zr_img_combo_btn_small_nonormal"),
                                                            0, 10, 24, 3, 20);
        const QString all = QStringLiteral("全部账号");
        combo->addItem(0, all, QVariant(QVariantList{-2, all}), false, true, nullptr);
        int index = 1;
        for (const ZR::CAccountGroup& group : list) {
            combo->addItem(index, group.m_qsName, QVariant(QVariantList{2, group.m_qsName}), false, true,
                           nullptr);
            ++index;
        }
        return combo;
    });
}

void heapProductBox(benchmark::State& state, const char* floor)
{
    bench::install(bench::productProfile(kProducts));
    measure(state, [] {
        auto box = std::make_unique<ZR::CProductInputSelectWidget>(0);
        box->resetProducts();
        box->refreshData();
        return box;
    });
    bench::setFloor(state, floor);
}

// Against the bare text list and index, and against the storage its layout
// prescribes (below).
void BM_heapProductBox(benchmark::State& state)
{
    heapProductBox(state, "floor.heapTextIndex");
}
void BM_heapProductBoxStorage(benchmark::State& state)
{
    heapProductBox(state, "floor.heapBoxStorage");
}

struct TextIndex
{
    QStringList texts;
    QMap<QString, int> index;
};

void BM_heapTextIndex(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(kProducts);
    measure(state, [&profile] {
        auto held = std::make_unique<TextIndex>();
        held->texts.reserve(profile.products.size() + 1);
        held->texts.append(QStringLiteral("全部产品"));
        for (const auto& product : profile.products) {
            held->texts.append(VQ::sToQs(product->m_strName));
        }
        for (int p = 0; p < held->texts.size(); ++p) {
            held->index[held->texts.at(p)] = p;
        }
        return held;
    });
}

// What the box must hold by its layout: the texts and text index above, and
// besides them each entry's item (a QVariant holding a two-value list) and
// the box's own list of product pointers (m_products).
struct BoxStorage
{
    TextIndex textIndex;
    QList<QVariant> items;
    QVector<boost::shared_ptr<nnservice::CProduct>> products;
};

void BM_heapBoxStorage(benchmark::State& state)
{
    const tradehost::Profile& profile = bench::productProfile(kProducts);
    measure(state, [&profile] {
        auto held = std::make_unique<BoxStorage>();
        QStringList& texts = held->textIndex.texts;
        const QString all = QStringLiteral("全部产品");
        texts.append(all);
        held->items.append(QVariant(QVariantList{-3, all}));
        for (const auto& product : profile.products) {
            held->products.append(product);
            const QString name = VQ::sToQs(product->m_strName);
            texts.append(name);
            held->items.append(QVariant(QVariantList{product->m_nProductId, name}));
        }
        for (int p = 0; p < texts.size(); ++p) {
            held->textIndex.index[texts.at(p)] = p;
        }
        return held;
    });
}

void BM_heapFilter(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(kAccounts);
    measure(state, [&accounts] {
        auto filter = std::make_unique<ZR::CDataViewFilter>();
        filter->setAccountInfos(accounts);
        return filter;
    });
    bench::setFloor(state, "floor.heapAccountSet");
}

void BM_heapAccountSet(benchmark::State& state)
{
    const bench::AccountInfoList& accounts = bench::accountList(kAccounts);
    using Set = std::set<boost::shared_ptr<nnservice::CAccountInfo>, ZR::CAccountInfoLess>;
    measure(state, [&accounts] { return std::make_unique<Set>(accounts.begin(), accounts.end()); });
}

} // namespace

// One pass each: the figure is a size, not a time.
BENCHMARK(BM_heapSelector)->Name("heap.selector/10000/100000")->Iterations(1);
BENCHMARK(BM_heapComboFill)->Name("floor.heapComboFill/10000/100000")->Iterations(1);
BENCHMARK(BM_heapProductBox)->Name("heap.productBox/100000")->Iterations(1);
BENCHMARK(BM_heapTextIndex)->Name("floor.heapTextIndex/100000")->Iterations(1);
BENCHMARK(BM_heapProductBoxStorage)->Name("heap.productBox(storage)/100000")->Iterations(1);
BENCHMARK(BM_heapBoxStorage)->Name("floor.heapBoxStorage/100000")->Iterations(1);
BENCHMARK(BM_heapFilter)->Name("heap.filter/100000")->Iterations(1);
BENCHMARK(BM_heapAccountSet)->Name("floor.heapAccountSet/100000")->Iterations(1);
