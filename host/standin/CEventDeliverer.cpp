/*
 * Records an event's type, arguments and text, then forwards it to the shared UiEventBus and
 * returns the bus's answer; the data pointer is forwarded but not recorded.
 */
#include "host/CEventDeliverer.h"
#include "host/standin/StandIn_p.h"
#include "host/standin/UiEventBus.h"

namespace VQ {

using tradehost::detail::eventArgument;
using tradehost::detail::recordCall;

CEventDeliverer::CEventDeliverer() = default;
CEventDeliverer::~CEventDeliverer() = default;

bool CEventDeliverer::deliverEvent(int type, int arg1, int arg2, QString text, void* data)
{
    recordCall("deliverEvent", [&] { return eventArgument(type, arg1, arg2, text); });
    return tradehost::UiEventBus::instance().dispatch(type, arg1, arg2, text, data);
}

} // namespace VQ
