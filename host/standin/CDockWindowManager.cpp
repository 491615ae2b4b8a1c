#include "host/CDockWindowManager.h"
#include "host/standin/StandIn_p.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <optional>

namespace VQ {

using tradehost::detail::hex;
using tradehost::detail::recordCall;

struct CDockWindowManager::Private
{
    QHash<QPair<int, QString>, QSet<int>> taken;
};

CDockWindowManager::CDockWindowManager() : d(new Private) {}

CDockWindowManager::~CDockWindowManager() = default;

int CDockWindowManager::takeWidgetNo(int tradeType, const QString& id)
{
    recordCall("takeWidgetNo", [&] { return hex(tradeType) + QLatin1Char(',') + id; });
    QSet<int>& numbers = d->taken[qMakePair(tradeType, id)];
    int number = 1;
    while (numbers.contains(number)) {
        ++number;
    }
    numbers.insert(number);
    return number;
}

void CDockWindowManager::removeWidgetNo(int widgetNumber, int tradeType, QString id, int widgetId)
{
    recordCall("removeWidgetNo", [&] {
        return QString::number(widgetNumber) + QLatin1Char(',') + hex(tradeType) + QLatin1Char(',') + id +
               QLatin1Char(',') + QString::number(widgetId);
    });
    const auto it = d->taken.find(qMakePair(tradeType, id));
    if (it != d->taken.end()) {
        it->remove(widgetNumber);
        if (it->isEmpty()) {
            d->taken.erase(it);
        }
    }
}

bool CDockWindowManager::isWidgetNoTaken(int widgetNumber, int tradeType, const QString& id) const
{
    return d->taken.value(qMakePair(tradeType, id)).contains(widgetNumber);
}

} // namespace VQ

namespace {

// Held in an optional so that a reset constructs a fresh manager in the same
// place: holders of the instance pointer keep reaching the live one.
std::optional<VQ::CDockWindowManager>& managerSlot()
{
    static std::optional<VQ::CDockWindowManager> manager{std::in_place};
    return manager;
}

} // namespace

template <> VQ::CDockWindowManager* CSingletonT<VQ::CDockWindowManager>::instance()
{
    return &*managerSlot();
}

namespace tradehost::detail {

void resetWidgetNumbers()
{
    // The manager's tables are private to it: a fresh manager frees every number.
    managerSlot().emplace();
}

} // namespace tradehost::detail
