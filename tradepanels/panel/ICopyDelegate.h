#pragma once

#include "tradepanels/tradepanels_export.h"

namespace VQ {
class CLayoutPage;
}

namespace ZR {

class ITradeDockableWidget;

// Builds copies of a panel; installed by the host (the panel base cannot
// build its concrete subclass itself).
class TRADEPANELS_EXPORT ICopyDelegate
{
public:
    // A new panel of the same kind, or null when it cannot be built.
    virtual ITradeDockableWidget* createCopy(int widgetNumber, const VQ::CLayoutPage& page,
                                             int tradeTypeMask) = 0;

    virtual ~ICopyDelegate();
};

} // namespace ZR
