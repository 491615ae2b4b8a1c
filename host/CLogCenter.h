#pragma once

#include "host/CSingletonT.h"
#include "host/tradehost_export.h"

/// The terminal's logging switchboard; reached as CLogCenter::instance() or
/// CSingletonT<CLogCenter>::instance().
class TRADEHOST_EXPORT CLogCenter : public CSingletonT<CLogCenter>
{
public:
    CLogCenter();
    ~CLogCenter();

    /// Whether the terminal logs at all; g_NNStdLogger's level applies on top.
    bool logEnabled() const;
    /// Switches logging on or off.
    void setLogEnabled(bool enabled);

private:
    bool m_enabled;
};

/// \cond
template <> TRADEHOST_EXPORT CLogCenter* CSingletonT<CLogCenter>::instance();
/// \endcond
