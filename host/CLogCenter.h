#pragma once

#include "host/CSingletonT.h"
#include "host/tradehost_export.h"

// The terminal's logging switchboard; reached as CLogCenter::instance() or
// CSingletonT<CLogCenter>::instance().
class TRADEHOST_EXPORT CLogCenter : public CSingletonT<CLogCenter>
{
public:
    CLogCenter();
    ~CLogCenter();

    bool logEnabled() const;
    void setLogEnabled(bool enabled);

private:
    bool m_enabled;
};

template <> TRADEHOST_EXPORT CLogCenter* CSingletonT<CLogCenter>::instance();
