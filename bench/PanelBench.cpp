// The live-panel test against a bare QSet look-up of the same pointers.
#include "bench/BenchSupport.h"

#include "tradepanels/catalogue/CDockWidgetInfo.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QSet>

#include <memory>
#include <vector>

namespace {

constexpr int kPanels = 1000;

class BenchPanel : public ZR::ITradeDockableWidget
{
public:
    explicit BenchPanel(int widgetId)
        : ZR::ITradeDockableWidget(QStringLiteral("pst"), widgetId,
                                   ZR::ITradeDockableWidget::getDockWidgetInfo(QStringLiteral("pst")),
                                   nullptr)
    {}
    void restoreLayout(const QString&) override {}
    QString saveLayout() const override { return {}; }
};

std::vector<std::unique_ptr<BenchPanel>>& panels()
{
    static std::vector<std::unique_ptr<BenchPanel>> list = [] {
        bench::install(tradehost::Profile());
        std::vector<std::unique_ptr<BenchPanel>> out;
        for (int i = 0; i < kPanels; ++i) {
            out.push_back(std::make_unique<BenchPanel>(i + 1));
        }
        return out;
    }();
    return list;
}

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
        set.insert(panel.get());
    }
    for (auto _ : state) {
        for (const ZR::ITradeDockableWidget* panel : pointers) {
            benchmark::DoNotOptimize(set.contains(panel));
        }
    }
    bench::setCalls(state, pointers.size());
}

} // namespace

BENCHMARK(BM_iAmAlive)->Name("panel.iAmAlive");
BENCHMARK(BM_floorQSetContains)->Name("floor.qsetContains");
