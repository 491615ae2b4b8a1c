#pragma once

#include "host/EKoTraderType.h"
#include "tradepanels/tradepanels_export.h"

#include <QFlags>
#include <QString>

namespace ZR {

// The catalogue record of one panel kind: whether it may be copied, its
// identifier, and the trade types in which it may be opened.
class TRADEPANELS_EXPORT CDockWidgetInfo
{
public:
    // Not copiable, no name, every trade type but product, revolving and
    // portfolio (0x7ff4ffff).
    CDockWidgetInfo();
    CDockWidgetInfo(bool copiable, QString name, QFlags<nnservice::EKoTraderType> tradeTypes);
    CDockWidgetInfo(const CDockWidgetInfo& other);
    CDockWidgetInfo& operator=(const CDockWidgetInfo& other);
    virtual ~CDockWidgetInfo();

    bool m_copiable;
    QString m_name; // the panel identifier, not a caption
    QFlags<nnservice::EKoTraderType> m_tradeTypes;
};

} // namespace ZR
