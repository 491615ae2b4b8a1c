#pragma once

#include "host/CSingletonT.h"
#include "host/tradehost_export.h"

#include <QString>

namespace VQ {

/// The terminal's UI resources: images and sizes of the current skin.
/// Reached as CSingletonT<VQ::CUiResource>::instance().
class TRADEHOST_EXPORT CUiResource
{
public:
    CUiResource();
    ~CUiResource();

    /// The size in pixels named by a resource key; 0 for an unknown key.
    int getSize(const QString& key) const;
};

} // namespace VQ

/// \cond
template <> TRADEHOST_EXPORT VQ::CUiResource* CSingletonT<VQ::CUiResource>::instance();
/// \endcond
