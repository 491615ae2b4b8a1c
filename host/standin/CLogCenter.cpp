/*
 * Keeps one process-wide logging switch, on until setLogEnabled turns it off; it stores the flag
 * and filters nothing itself.
 */
#include "host/CLogCenter.h"

struct CLogCenter::Private
{
    bool enabled = true;
};

CLogCenter::CLogCenter() : d(new Private) {}
CLogCenter::~CLogCenter() = default;

bool CLogCenter::logEnabled() const
{
    return d->enabled;
}

void CLogCenter::setLogEnabled(bool enabled)
{
    d->enabled = enabled;
}

template <> CLogCenter* CSingletonT<CLogCenter>::instance()
{
    static CLogCenter center;
    return &center;
}
