#pragma once

#include "host/tradehost_export.h"

#include <QHash>
#include <QMap>
#include <QString>

namespace ZR {

// A named group of products together with the accounts it covers.
class TRADEHOST_EXPORT CAccountProductGroup
{
public:
    CAccountProductGroup();
    CAccountProductGroup(const CAccountProductGroup&);
    CAccountProductGroup& operator=(const CAccountProductGroup&);
    ~CAccountProductGroup();

    QString m_qsName;
    QMap<QString, bool> m_accounts; // account keys; only keys are meaningful
    QHash<int, bool> m_products;    // product ids; only keys are meaningful
};

} // namespace ZR
