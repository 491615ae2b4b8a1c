#pragma once

#include "host/tradehost_export.h"

#include <QString>

namespace VQ {

// A saved panel of a layout: its identifier and its own layout text.
class TRADEHOST_EXPORT CLayoutPage
{
public:
    CLayoutPage();
    CLayoutPage(const CLayoutPage&);
    CLayoutPage& operator=(const CLayoutPage&);
    virtual ~CLayoutPage();

    QString m_qsId;     // first text: the panel identifier
    QString m_qsLayout; // second text: the panel's layout text
};

} // namespace VQ
