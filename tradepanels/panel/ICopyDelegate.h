#pragma once

#include "tradepanels/tradepanels_export.h"

namespace VQ {
class CLayoutPage;
}

namespace ZR {

class ITradeDockableWidget;

/// Builds copies of a panel; installed by the host with
/// ITradeDockableWidget::setCopyDelegate() (the panel base cannot build its
/// concrete subclass itself).
class TRADEPANELS_EXPORT ICopyDelegate
{
public:
    /// A new panel of the same kind, or null when it cannot be built.
    /// \a page holds the panel identifier and the original's saveLayout()
    /// text; the base passes 0x3ff3ffff as \a tradeTypeMask. The base then
    /// sets the copy's widget number and trade type and hands it its accounts.
    virtual ITradeDockableWidget* createCopy(int widgetNumber, const VQ::CLayoutPage& page,
                                             int tradeTypeMask) = 0;

    virtual ~ICopyDelegate();
};

} // namespace ZR
