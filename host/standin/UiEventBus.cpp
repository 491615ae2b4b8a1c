/*
 * Keeps a process-wide, ordered list of handlers and offers each event to those of its type until
 * one accepts it.
 */
#include "host/standin/UiEventBus.h"

#include <algorithm>
#include <utility>

namespace tradehost {

UiEventBus& UiEventBus::instance()
{
    static UiEventBus bus;
    return bus;
}

int UiEventBus::subscribe(int type, Handler handler)
{
    // Ids keep counting up, even after clear(), so a stale id cannot remove a newer subscription.
    const int id = m_nextId++;
    m_subscriptions.push_back(Subscription{id, type, std::move(handler)});
    return id;
}

void UiEventBus::unsubscribe(int id)
{
    m_subscriptions.erase(std::remove_if(m_subscriptions.begin(), m_subscriptions.end(),
                                         [id](const Subscription& s) { return s.id == id; }),
                          m_subscriptions.end());
}

void UiEventBus::clear()
{
    m_subscriptions.clear();
}

bool UiEventBus::dispatch(int type, int a, int b, const QString& text, void* data)
{
    // Handlers may subscribe or unsubscribe while the event is dispatched:
    // work on a snapshot and skip those removed in the meantime.
    std::vector<Subscription> matching;
    for (const Subscription& s : m_subscriptions) {
        // An empty std::function is skipped, because calling it would throw
        // std::bad_function_call.
        if (s.type == type && s.handler) {
            matching.push_back(s);
        }
    }
    for (const Subscription& s : matching) {
        const bool stillSubscribed =
            std::any_of(m_subscriptions.begin(), m_subscriptions.end(),
                        [&s](const Subscription& other) { return other.id == s.id; });
        // Checked just before each call, since an earlier handler may have removed this one.
        // Handlers added meanwhile are not in the snapshot and first see the next event.
        if (stillSubscribed && s.handler(type, a, b, text, data)) {
            return true;
        }
    }
    return false;
}

} // namespace tradehost
