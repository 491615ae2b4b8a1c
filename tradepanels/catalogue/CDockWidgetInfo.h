#pragma once

#include "host/EKoTraderType.h"
#include "tradepanels/tradepanels_export.h"

#include <QFlags>
#include <QString>

namespace ZR {

/// The catalogue record of one panel kind: whether it may be copied, its
/// identifier, and the trade types in which it may be opened.
/// See [docs/catalogue.md](../../docs/catalogue.md).
class TRADEPANELS_EXPORT CDockWidgetInfo
{
public:
    /// Not copiable, no name, every trade type but product, revolving and
    /// portfolio (0x7ff4ffff).
    CDockWidgetInfo();
    /// A record with the given fields.
    CDockWidgetInfo(bool copiable, QString name, QFlags<nnservice::EKoTraderType> tradeTypes);
    /// Copies \a other.
    CDockWidgetInfo(const CDockWidgetInfo& other);
    /// Copies \a other.
    CDockWidgetInfo& operator=(const CDockWidgetInfo& other);
    virtual ~CDockWidgetInfo();

    bool m_copiable;                               ///< panels of the kind may be copied
    QString m_name;                                ///< the panel identifier, not a caption
    QFlags<nnservice::EKoTraderType> m_tradeTypes; ///< the trade types it may be opened in
};

} // namespace ZR
