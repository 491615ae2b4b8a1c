#pragma once

#include "host/CSingletonT.h"
#include "host/IVelmarAdaptor.h"
#include "host/tradehost_export.h"

namespace ZR {

/// The terminal's run-time environment, reached as
/// CSingletonT<ZR::CEnv>::instance().
class TRADEHOST_EXPORT CEnv
{
public:
    CEnv();
    ~CEnv();

    /// The application adaptor (never null).
    IVelmarAdaptor* getVelmarAdaptor() const;
};

} // namespace ZR

/// \cond
template <> TRADEHOST_EXPORT ZR::CEnv* CSingletonT<ZR::CEnv>::instance();
/// \endcond
