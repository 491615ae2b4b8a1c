#pragma once

#include "host/EKoTraderType.h"
#include "tradepanels/panel/ICopyDelegate.h"

#include <boost/signals2/connection.hpp>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

namespace ZR {
class ITradeDockableWidget;
}

namespace tpdemo {

class DemoPanel;
class DockAreas;

// The panels' side of the host: it builds panels with a widget number,
// copies them through its copy delegate, releases a panel when the panel
// asks for it (the release UI event), and keeps them on the trade type.
// A tab's caption is the kind's caption, followed by the widget number
// from the second panel of a kind on ("当日成交 (2)"), so that a copy and
// its source can be told apart.
//
// Destroy it before the dock areas: the panels still in their tabs then die
// with the window without reaching back here.
class PanelHost : public QObject, public ZR::ICopyDelegate
{
    Q_OBJECT
public:
    PanelHost(DockAreas* docks, nnservice::EKoTraderType tradeType);
    ~PanelHost() override;

    // Opens a new panel of that kind in an area (-1: the current area),
    // with that widget number when it is free (0: the lowest free one) and
    // that layout text restored (under the current trade type whatever the
    // text says); null when the kind may not be opened under the current
    // trade type.
    DemoPanel* openPanel(const QString& id, int area = -1, int widgetNumber = 0,
                         const QString& layout = QString());
    // Whether a panel of that kind may be opened under the current trade type.
    bool mayOpen(const QString& id) const;
    // Copies an open panel into a new tab next to it; null when the kind is
    // not copiable or the copy could not be built.
    DemoPanel* copyPanel(DemoPanel* panel);
    // What closing a panel's tab does: the panel asks the host for release.
    void closePanel(DemoPanel* panel);
    // Points every open panel at the trade type and retitles it and its tab.
    void setTradeType(nnservice::EKoTraderType type);
    nnservice::EKoTraderType tradeType() const { return m_tradeType; }

    QList<DemoPanel*> panels() const { return m_panels; }

    ZR::ITradeDockableWidget* createCopy(int widgetNumber, const VQ::CLayoutPage& page,
                                         int tradeTypeMask) override;

Q_SIGNALS:
    // A panel was built, released or destroyed.
    void aliveCountChanged();
    // A panel's settings button.
    void settingPageRequested(int pageId);

private:
    void installPanel(DemoPanel* panel, int area, int index);
    // The number the manager hands out next for the kind, or the wanted one
    // when it is free and within reach.
    int takeNumber(const QString& id, int wanted) const;
    bool releasePanel(int widgetId, const QString& id);

    DockAreas* m_docks;
    nnservice::EKoTraderType m_tradeType;
    QList<DemoPanel*> m_panels;
    // Released panels waiting for deleteLater.
    QList<QPointer<DemoPanel>> m_released;
    QHash<const ZR::ITradeDockableWidget*, boost::signals2::connection> m_destroyedConnections;
    int m_nextWidgetId = 1;
    int m_releaseSubscription = 0;
};

} // namespace tpdemo
