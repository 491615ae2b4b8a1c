#pragma once

#include "host/tradehost_export.h"

#include <QString>

#include <functional>
#include <vector>

namespace tradehost {

// The stand-in host's UI event dispatch. VQ::CEventDeliverer::deliverEvent
// dispatches through it synchronously.
class TRADEHOST_EXPORT UiEventBus
{
public:
    using Handler = std::function<bool(int type, int a, int b, QString text, void* data)>;

    static UiEventBus& instance();

    // Returns a subscription id (> 0).
    int subscribe(int type, Handler handler);
    void unsubscribe(int id);
    // Removes every subscription.
    void clear();
    // Calls the handlers of that type in subscription order until one
    // returns true; returns whether one did.
    bool dispatch(int type, int a, int b, const QString& text, void* data);

private:
    UiEventBus() = default;
    struct Subscription
    {
        int id;
        int type;
        Handler handler;
    };
    std::vector<Subscription> m_subscriptions;
    int m_nextId = 1;
};

} // namespace tradehost
