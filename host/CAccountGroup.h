#pragma once

#include "host/tradehost_export.h"

#include <QMap>
#include <QString>

namespace ZR {

// A named group of accounts of one broker type.
class TRADEHOST_EXPORT CAccountGroup
{
public:
    CAccountGroup();
    CAccountGroup(const CAccountGroup&);
    CAccountGroup(CAccountGroup&&) noexcept;
    CAccountGroup& operator=(const CAccountGroup&);
    CAccountGroup& operator=(CAccountGroup&&) noexcept;
    ~CAccountGroup();

    QString m_qsName;
    QMap<QString, bool> m_accounts; // account keys; only keys are meaningful
};

} // namespace ZR
