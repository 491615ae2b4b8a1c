// The live-panel test against a bare QSet look-up of the same pointers.
#include "bench/BenchSupport.h"

#include "tradepanels/catalogue/CDockWidgetInfo.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// The number of panels alive during the look-ups, and so the calls one iteration of each look-up
// benchmark makes.
constexpr int kPanels = 1000;

// A panel with empty layout methods, so that what is measured is the base class. The instances
// share the identifier "pst" and differ in widgetId only.
class BenchPanel : public ZR::ITradeDockableWidget
{
public:
    // The catalogue entry is fetched anew for each panel, so the construction benchmark below
    // includes one such query per panel.
    explicit BenchPanel(int widgetId)
        : ZR::ITradeDockableWidget(QStringLiteral("pst"), widgetId,
                                   ZR::ITradeDockableWidget::getDockWidgetInfo(QStringLiteral("pst")),
                                   nullptr)
    {}
    void restoreLayout(const QString&) override {}
    QString saveLayout() const override { return {}; }
};

// Never destroyed: at exit the logger a panel's destructor writes to may
// already be gone.
std::vector<std::unique_ptr<BenchPanel>>& panels()
{
    // The lambda runs on the first call only, and installs the profile before the first panel is
    // constructed. Binding a reference to a heap object leaves no static destructor to run at
    // exit.
    static auto& list = *new std::vector<std::unique_ptr<BenchPanel>>([] {
        bench::install(tradehost::Profile());
        std::vector<std::unique_ptr<BenchPanel>> out;
        for (int i = 0; i < kPanels; ++i) {
            out.push_back(std::make_unique<BenchPanel>(i + 1));
        }
        return out;
    }());
    return list;
}

// The pointers are gathered before timing, in the order the floor uses. No answer feeds the next
// call, so the processor may overlap them.
void BM_iAmAlive(benchmark::State& state)
{
    std::vector<const ZR::ITradeDockableWidget*> pointers;
    for (const auto& panel : panels()) {
        pointers.push_back(panel.get());
    }
    for (auto _ : state) {
        for (const ZR::ITradeDockableWidget* panel : pointers) {
            benchmark::DoNotOptimize(panel->iAmAlive());
        }
    }
    bench::setCalls(state, pointers.size());
    bench::setFloor(state, "floor.qsetContains");
}

void BM_floorQSetContains(benchmark::State& state)
{
    std::vector<const ZR::ITradeDockableWidget*> pointers;
    QSet<const ZR::ITradeDockableWidget*> set;
    for (const auto& panel : panels()) {
        pointers.push_back(panel.get());
        // The set holds exactly the pointers probed, so each look-up is a hit.
        set.insert(panel.get());
    }
    for (auto _ : state) {
        for (const ZR::ITradeDockableWidget* panel : pointers) {
            benchmark::DoNotOptimize(set.contains(panel));
        }
    }
    bench::setCalls(state, pointers.size());
}

// The next panel to look at depends on the answer about the current one, as
// when a host checks one panel and acts on it: the probes cannot overlap.
std::vector<int> probeOrder(std::size_t count)
{
    std::vector<int> order(count);
    std::vector<int> cycle(count);
    for (std::size_t i = 0; i < count; ++i) {
        cycle[i] = static_cast<int>(i);
    }
    // The fixed seed gives the operation and its floor the same order to walk.
    std::mt19937 random(20240601u);
    std::shuffle(cycle.begin(), cycle.end(), random);
    for (std::size_t i = 0; i < count; ++i) {
        // Links each element to its successor in the shuffled list, which makes one single cycle.
        // With the list 2, 0, 3, 1 the walk from 0 goes 3, 1, 2 and back to 0. Using a shuffled
        // list directly as the successor table could give short loops that miss panels.
        order[static_cast<std::size_t>(cycle[i])] = cycle[(i + 1) % count];
    }
    return order;
}

void BM_iAmAliveDependent(benchmark::State& state)
{
    std::vector<const ZR::ITradeDockableWidget*> pointers;
    for (const auto& panel : panels()) {
        pointers.push_back(panel.get());
    }
    const std::vector<int> next = probeOrder(pointers.size());
    // Kept across iterations. A pass takes as many steps as the cycle is long, so it ends where it
    // began and visits each panel once.
    int at = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < pointers.size(); ++i) {
            const bool alive = pointers[static_cast<std::size_t>(at)]->iAmAlive();
            // For a live panel the XOR is with 0 and changes nothing, yet the next index cannot be
            // computed until the answer is known. A false answer would flip the lowest bit,
            // turning 6 into 7, which stays in range for 1000 panels.
            at = next[static_cast<std::size_t>(at)] ^ static_cast<int>(!alive);
        }
    }
    benchmark::DoNotOptimize(at);
    bench::setCalls(state, pointers.size());
    bench::setFloor(state, "floor.qsetContainsDependent");
}

void BM_floorQSetContainsDependent(benchmark::State& state)
{
    std::vector<const ZR::ITradeDockableWidget*> pointers;
    QSet<const ZR::ITradeDockableWidget*> set;
    for (const auto& panel : panels()) {
        pointers.push_back(panel.get());
        set.insert(panel.get());
    }
    const std::vector<int> next = probeOrder(pointers.size());
    int at = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < pointers.size(); ++i) {
            // The same chain as in BM_iAmAliveDependent, with only the probe replaced, so the cost
            // of following the order is in both figures.
            const bool alive = set.contains(pointers[static_cast<std::size_t>(at)]);
            at = next[static_cast<std::size_t>(at)] ^ static_cast<int>(!alive);
        }
    }
    benchmark::DoNotOptimize(at);
    bench::setCalls(state, pointers.size());
}

// What opening and closing a layout of 100 panels costs, and the heap each
// panel holds while it lives.
void BM_hundredPanels(benchmark::State& state)
{
    // Builds the standing panels and installs the profile before timing, so the batch is made
    // among 1000 living ones.
    panels();
    for (auto _ : state) {
        // Declared inside the loop, so the panels are destroyed within the timed iteration. No
        // setCalls follows: the time is for the whole hundred.
        std::vector<std::unique_ptr<BenchPanel>> batch;
        batch.reserve(100);
        for (int i = 0; i < 100; ++i) {
            batch.push_back(std::make_unique<BenchPanel>(5000 + i));
        }
    }
    state.SetLabel("time only");
}

void BM_heapPanel(benchmark::State& state)
{
    panels();
    for (auto _ : state) {
        std::vector<std::unique_ptr<BenchPanel>> batch;
        // Reserved before the first heap reading, so the vector's own buffer is left out of the
        // difference.
        batch.reserve(100);
        const std::size_t before = bench::heapInUse();
        for (int i = 0; i < 100; ++i) {
            batch.push_back(std::make_unique<BenchPanel>(5000 + i));
        }
        const std::size_t after = bench::heapInUse();
        // Read while the batch is alive and shared out over its 100 panels: a growth of 51200
        // bytes gives 512 each.
        state.counters["heap_bytes"] = benchmark::Counter(static_cast<double>(after - before) / 100.0);
    }
    state.SetLabel("time only");
}

} // namespace

BENCHMARK(BM_iAmAlive)->Name("panel.iAmAlive");
BENCHMARK(BM_floorQSetContains)->Name("floor.qsetContains");
BENCHMARK(BM_iAmAliveDependent)->Name("panel.iAmAlive(dependent)");
BENCHMARK(BM_floorQSetContainsDependent)->Name("floor.qsetContainsDependent");
BENCHMARK(BM_hundredPanels)->Name("panel.construct+destroy/100")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_heapPanel)->Name("heap.panel/each")->Iterations(1);
