#pragma once

#include "host/tradehost_export.h"

#include <QString>

namespace VQ {

/// A saved panel of a layout: its identifier and its own layout text.
class TRADEHOST_EXPORT CLayoutPage
{
public:
    /// Empty texts.
    CLayoutPage();
    /// Copies a page.
    CLayoutPage(const CLayoutPage&);
    /// Copies a page.
    CLayoutPage& operator=(const CLayoutPage&);
    virtual ~CLayoutPage();

    QString m_qsId;     ///< first text: the panel identifier
    QString m_qsLayout; ///< second text: the panel's layout text
};

} // namespace VQ
