// Catalogue queries and captions against the bare look-ups of the same keys.
#include "bench/BenchSupport.h"

#include "host/EKoTraderType.h"
#include "tradepanels/catalogue/CDockWidgetInfo.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QHash>
#include <QStringView>

#include <utility>
#include <vector>

namespace {

using ZR::ITradeDockableWidget;

// The identifiers are copied once, on the first call, so the timed loops walk a plain vector. The
// strings must stay put afterwards, because the caption floor keeps views of them as keys.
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
        // Bit 30 gives 0x40000000, the largest single bit a positive 32-bit int can hold. One step
        // further would reach the sign bit, so the loop yields 31 types.
        for (int bit = 0; bit < 31; ++bit) {
            out.push_back(static_cast<nnservice::EKoTraderType>(1 << bit));
        }
        return out;
    }();
    return types;
}

// The floors look up a private copy of the catalogue in a QHash built once,
// the cheapest way to find an entry by identifier.
const QHash<QString, ZR::CDockWidgetInfo>& catalogueHash()
{
    static const QHash<QString, ZR::CDockWidgetInfo> hash = [] {
        QHash<QString, ZR::CDockWidgetInfo> out;
        for (const auto& [id, info] : ITradeDockableWidget::s_dockWidgetInfo) {
            out.insert(id, info);
        }
        return out;
    }();
    return hash;
}

// One iteration asks for the caption of each identifier under each of the 31 types, so 10
// identifiers would make 310 calls. The count given to setCalls has to follow the loop nesting.
void BM_getTitle(benchmark::State& state)
{
    // Installed ahead of the loop, so it is not timed. The floor installs the same default
    // profile, so its stored captions are the answers to the same questions.
    bench::install(tradehost::Profile());
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            for (const nnservice::EKoTraderType type : tradeTypes()) {
                benchmark::DoNotOptimize(ZR::getTitle(id, type));
            }
        }
    }
    bench::setCalls(state, catalogueIds().size() * tradeTypes().size());
    bench::setFloor(state, "floor.captionTypeHash");
}

// Every answer of getTitle under the same profile, by identifier and trade
// type; the key views the identifier, so a look-up copies no string.
void BM_floorCaptionTypeHash(benchmark::State& state)
{
    bench::install(tradehost::Profile());
    QHash<std::pair<QStringView, int>, QString> captions;
    for (const QString& id : catalogueIds()) {
        for (const nnservice::EKoTraderType type : tradeTypes()) {
            // The captions are worked out before timing starts, which leaves only the look-up in
            // the measured loop. The view in the key stays valid because catalogueIds() keeps its
            // strings for the whole run.
            captions.insert({QStringView(id), int(type)}, ZR::getTitle(id, type));
        }
    }
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            for (const nnservice::EKoTraderType type : tradeTypes()) {
                // value() returns a QString that shares the stored characters, so a hit costs a
                // reference count and not a text copy.
                benchmark::DoNotOptimize(captions.value({QStringView(id), int(type)}));
            }
        }
    }
    bench::setCalls(state, catalogueIds().size() * tradeTypes().size());
}

// A single info object takes the result of each call, so its construction stays outside the timing
// and the calls write over an object already filled by the one before.
void BM_getDockWidgetInfoRef(benchmark::State& state)
{
    ZR::CDockWidgetInfo info;
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            benchmark::DoNotOptimize(ITradeDockableWidget::getDockWidgetInfo(id, info));
        }
        // DoNotOptimize covers only the returned value. This barrier makes the compiler treat
        // memory as read here, so that the writes into info count as needed.
        benchmark::ClobberMemory();
    }
    bench::setCalls(state, catalogueIds().size());
    bench::setFloor(state, "floor.hashFindAssign");
}

// Assigns into one kept object, as the operation does. A floor that built a fresh object per
// look-up would charge for work the operation is not asked to do.
void BM_floorHashFindAssign(benchmark::State& state)
{
    const auto& hash = catalogueHash();
    ZR::CDockWidgetInfo info;
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            const auto it = hash.constFind(id);
            // constFind returns cend() for an unknown identifier, and that iterator must not be
            // dereferenced.
            if (it != hash.cend()) {
                info = *it;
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
    bench::setFloor(state, "floor.hashFindCopy");
}

// Differs from the assigning floor in that each look-up makes a new object and destroys it again.
void BM_floorHashFindCopy(benchmark::State& state)
{
    const auto& hash = catalogueHash();
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            const auto it = hash.constFind(id);
            // One arm is a temporary and the other an entry of the hash, so the expression is a
            // temporary in both cases and a hit copies the whole entry.
            benchmark::DoNotOptimize(it == hash.cend() ? ZR::CDockWidgetInfo() : *it);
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
    bench::setFloor(state, "floor.hashFind");
}

// Reads one field of the entry where it lies, so nothing is copied. An unknown identifier gives
// false.
void BM_floorHashFind(benchmark::State& state)
{
    const auto& hash = catalogueHash();
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            const auto it = hash.constFind(id);
            benchmark::DoNotOptimize(it != hash.cend() && it->m_copiable);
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
    bench::setFloor(state, "floor.hashFindFlags");
}

// The look-up sits in the inner loop although the identifier does not change there, because each
// call of allowInTradeType receives the identifier afresh. Moving it out would do one look-up for
// 31 counted calls.
void BM_floorHashFindFlags(benchmark::State& state)
{
    const auto& hash = catalogueHash();
    for (auto _ : state) {
        for (const QString& id : catalogueIds()) {
            for (const nnservice::EKoTraderType type : tradeTypes()) {
                const auto it = hash.constFind(id);
                // A missing entry counts as allowed. Otherwise the type must share a bit with the
                // mask: a mask of 0x5 allows 0x1 and 0x4 but not 0x2.
                benchmark::DoNotOptimize(it == hash.cend() || int(it->m_tradeTypes & type) != 0);
            }
        }
    }
    bench::setCalls(state, catalogueIds().size() * tradeTypes().size());
}

} // namespace

// The floor names registered here must stay equal to the strings passed to setFloor above, since
// the pairing rests on the text alone.
BENCHMARK(BM_getTitle)->Name("catalogue.getTitle");
BENCHMARK(BM_floorCaptionTypeHash)->Name("floor.captionTypeHash");
BENCHMARK(BM_getDockWidgetInfoRef)->Name("catalogue.getDockWidgetInfo(id,info)");
BENCHMARK(BM_floorHashFindAssign)->Name("floor.hashFindAssign");
BENCHMARK(BM_getDockWidgetInfoValue)->Name("catalogue.getDockWidgetInfo(id)");
BENCHMARK(BM_floorHashFindCopy)->Name("floor.hashFindCopy");
BENCHMARK(BM_isCopiable)->Name("catalogue.isCopiable");
BENCHMARK(BM_floorHashFind)->Name("floor.hashFind");
BENCHMARK(BM_allowInTradeType)->Name("catalogue.allowInTradeType");
BENCHMARK(BM_floorHashFindFlags)->Name("floor.hashFindFlags");
