#pragma once

#include "host/tradehost_export.h"

namespace VQ {

/// Notified when the terminal's UI resources (skin, sizes) change.
class TRADEHOST_EXPORT CUiResourceChangeHandler
{
public:
    CUiResourceChangeHandler();
    virtual ~CUiResourceChangeHandler();

    /// The skin or its sizes changed; does nothing unless overridden.
    virtual void onUiResourceChanged();
};

} // namespace VQ
