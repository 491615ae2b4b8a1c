#pragma once

#include "host/tradehost_export.h"

#include <QHash>
#include <QMap>
#include <QString>

namespace ZR {

/// A named group of products together with the accounts it covers.
class TRADEHOST_EXPORT CAccountProductGroup
{
public:
    /// An empty group with no name.
    CAccountProductGroup();
    /// Copies a group.
    CAccountProductGroup(const CAccountProductGroup&);
    /// Copies a group.
    CAccountProductGroup& operator=(const CAccountProductGroup&);
    ~CAccountProductGroup();

    QString m_qsName;               ///< the group's name
    QMap<QString, bool> m_accounts; ///< account keys; only keys are meaningful
    QHash<int, bool> m_products;    ///< product ids; only keys are meaningful
};

} // namespace ZR
