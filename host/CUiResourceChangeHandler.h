#pragma once

#include "host/tradehost_export.h"

namespace VQ {

// Notified when the terminal's UI resources (skin, sizes) change.
class TRADEHOST_EXPORT CUiResourceChangeHandler
{
public:
    CUiResourceChangeHandler();
    virtual ~CUiResourceChangeHandler();

    virtual void onUiResourceChanged();
};

} // namespace VQ
