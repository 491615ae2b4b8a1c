#pragma once

#include "host/tradehost_export.h"

#include <QString>

namespace VQ {

/// Sends UI events into the terminal's event dispatch. Whoever registered for
/// an event type with the host receives it.
class TRADEHOST_EXPORT CEventDeliverer
{
public:
    CEventDeliverer();
    virtual ~CEventDeliverer();

    /// Delivers a UI event synchronously; returns true when a receiver consumed it.
    bool deliverEvent(int type, int arg1, int arg2, QString text, void* data);
};

} // namespace VQ
