#pragma once

#include "host/tradehost_export.h"

#include <QMap>
#include <QString>

namespace ZR {

/// A named group of accounts of one broker type.
class TRADEHOST_EXPORT CAccountGroup
{
public:
    /// An empty group with no name.
    CAccountGroup();
    /// Copies a group.
    CAccountGroup(const CAccountGroup&);
    /// Moves a group.
    CAccountGroup(CAccountGroup&&) noexcept;
    /// Copies a group.
    CAccountGroup& operator=(const CAccountGroup&);
    /// Moves a group.
    CAccountGroup& operator=(CAccountGroup&&) noexcept;
    ~CAccountGroup();

    QString m_qsName;               ///< the group's name
    QMap<QString, bool> m_accounts; ///< account keys; only keys are meaningful
};

} // namespace ZR
