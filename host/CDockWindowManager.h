#pragma once

#include "host/CSingletonT.h"
#include "host/tradehost_export.h"

#include <QString>

#include <memory>

namespace VQ {

/// Hands out the widget numbers of docked panels, per panel identifier and
/// trade type, and takes them back when a panel is released. The host's one
/// instance is CSingletonT<VQ::CDockWindowManager>::instance().
class TRADEHOST_EXPORT CDockWindowManager
{
public:
    CDockWindowManager();
    ~CDockWindowManager();

    /// The lowest free number for that identifier and trade type, from 1.
    int takeWidgetNo(int tradeType, const QString& id);
    /// Gives a released panel's number back.
    void removeWidgetNo(int widgetNumber, int tradeType, QString id, int widgetId);
    /// Whether the number is handed out.
    bool isWidgetNoTaken(int widgetNumber, int tradeType, const QString& id) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VQ

/// \cond
template <> TRADEHOST_EXPORT VQ::CDockWindowManager* CSingletonT<VQ::CDockWindowManager>::instance();
/// \endcond
