// Catalogue queries and captions against the bare look-ups of the same keys.
#include "bench/BenchSupport.h"

#include "host/EKoTraderType.h"
#include "tradepanels/catalogue/CDockWidgetInfo.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QHash>

#include <map>
#include <vector>

namespace {

using ZR::ITradeDockableWidget;

const std::vector<QString>& catalogueIds()
{
    static const std::vector<QString> ids = [] {
        std::vector<QString> out;
        for (const auto& entry : ITradeDockableWidget::s_dockWidgetInfo) {
            out.push_back(entry.first);
        }
        return out;
    }();
    return ids;
}

// Every single trade type, 0x1 to 0x40000000.
const std::vector<nnservice::EKoTraderType>& tradeTypes()
{
    static const std::vector<nnservice::EKoTraderType> types = [] {
        std::vector<nnservice::EKoTraderType> out;
        for (int bit = 0; bit < 31; ++bit) {
            out.push_back(static_cast<nnservice::EKoTraderType>(1 << bit));
        }
        return out;
    }();
    return types;
}

// The floors look up a private copy of the catalogue, so both sides search
// the same keys in a map of the same shape.
const std::map<QString, ZR::CDockWidgetInfo>& catalogueCopy()
{
    static const std::map<QString, ZR::CDockWidgetInfo> copy = ITradeDockableWidget::s_dockWidgetInfo;
    return copy;
}

void BM_getTitle(benchmark::State& state)
{
    bench::install(tradehost::Profile());
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            for (const nnservice::EKoTraderType type : tradeTypes()) {
                benchmark::DoNotOptimize(ZR::getTitle(id, type));
            }
        }
    }
    bench::setCalls(state, catalogueIds().size() * tradeTypes().size());
    bench::setFloor(state, "floor.captionHash");
}

void BM_floorCaptionHash(benchmark::State& state)
{
    QHash<QString, QString> captions;
    for (const QString& id : catalogueIds()) {
        captions.insert(id, ZR::getTitle(id, nnservice::TRADER_TYPE_STOCK));
    }
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            for (std::size_t t = 0; t < tradeTypes().size(); ++t) {
                benchmark::DoNotOptimize(captions.value(id));
            }
        }
    }
    bench::setCalls(state, catalogueIds().size() * tradeTypes().size());
}

void BM_getDockWidgetInfoRef(benchmark::State& state)
{
    ZR::CDockWidgetInfo info;
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            benchmark::DoNotOptimize(ITradeDockableWidget::getDockWidgetInfo(id, info));
        }
        benchmark::ClobberMemory();
    }
    bench::setCalls(state, catalogueIds().size());
    bench::setFloor(state, "floor.mapFindAssign");
}

void BM_floorMapFindAssign(benchmark::State& state)
{
    const auto& map = catalogueCopy();
    ZR::CDockWidgetInfo info;
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            const auto it = map.find(id);
            if (it != map.end()) {
                info = it->second;
            }
            benchmark::DoNotOptimize(it);
        }
        benchmark::ClobberMemory();
    }
    bench::setCalls(state, catalogueIds().size());
}

void BM_getDockWidgetInfoValue(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            benchmark::DoNotOptimize(ITradeDockableWidget::getDockWidgetInfo(id));
        }
    }
    bench::setCalls(state, catalogueIds().size());
    bench::setFloor(state, "floor.mapFindCopy");
}

void BM_floorMapFindCopy(benchmark::State& state)
{
    const auto& map = catalogueCopy();
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            const auto it = map.find(id);
            benchmark::DoNotOptimize(it == map.end() ? ZR::CDockWidgetInfo() : it->second);
        }
    }
    bench::setCalls(state, catalogueIds().size());
}

void BM_isCopiable(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            benchmark::DoNotOptimize(ITradeDockableWidget::isCopiable(id));
        }
    }
    bench::setCalls(state, catalogueIds().size());
    bench::setFloor(state, "floor.mapFind");
}

void BM_floorMapFind(benchmark::State& state)
{
    const auto& map = catalogueCopy();
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            const auto it = map.find(id);
            benchmark::DoNotOptimize(it != map.end() && it->second.m_copiable);
        }
    }
    bench::setCalls(state, catalogueIds().size());
}

void BM_allowInTradeType(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            for (const nnservice::EKoTraderType type : tradeTypes()) {
                benchmark::DoNotOptimize(ITradeDockableWidget::allowInTradeType(id, type));
            }
        }
    }
    bench::setCalls(state, catalogueIds().size() * tradeTypes().size());
    bench::setFloor(state, "floor.mapFindFlags");
}

void BM_floorMapFindFlags(benchmark::State& state)
{
    const auto& map = catalogueCopy();
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            for (const nnservice::EKoTraderType type : tradeTypes()) {
                const auto it = map.find(id);
                benchmark::DoNotOptimize(it == map.end() || int(it->second.m_tradeTypes & type) != 0);
            }
        }
    }
    bench::setCalls(state, catalogueIds().size() * tradeTypes().size());
}

} // namespace

BENCHMARK(BM_getTitle)->Name("catalogue.getTitle");
BENCHMARK(BM_floorCaptionHash)->Name("floor.captionHash");
BENCHMARK(BM_getDockWidgetInfoRef)->Name("catalogue.getDockWidgetInfo(id,info)");
BENCHMARK(BM_floorMapFindAssign)->Name("floor.mapFindAssign");
BENCHMARK(BM_getDockWidgetInfoValue)->Name("catalogue.getDockWidgetInfo(id)");
BENCHMARK(BM_floorMapFindCopy)->Name("floor.mapFindCopy");
BENCHMARK(BM_isCopiable)->Name("catalogue.isCopiable");
BENCHMARK(BM_floorMapFind)->Name("floor.mapFind");
BENCHMARK(BM_allowInTradeType)->Name("catalogue.allowInTradeType");
BENCHMARK(BM_floorMapFindFlags)->Name("floor.mapFindFlags");
