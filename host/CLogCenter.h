#pragma once

#include "host/CSingletonT.h"
#include "host/tradehost_export.h"

#include <memory>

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
    struct Private;
    std::unique_ptr<Private> d;
};

/// \cond
template <> TRADEHOST_EXPORT CLogCenter* CSingletonT<CLogCenter>::instance();
/// \endcond
