#include "host/CLogCenter.h"

CLogCenter::CLogCenter() : m_enabled(true) {}
CLogCenter::~CLogCenter() = default;

bool CLogCenter::logEnabled() const
{
    return m_enabled;
}

void CLogCenter::setLogEnabled(bool enabled)
{
    m_enabled = enabled;
}

template <> CLogCenter* CSingletonT<CLogCenter>::instance()
{
    static CLogCenter center;
    return &center;
}
