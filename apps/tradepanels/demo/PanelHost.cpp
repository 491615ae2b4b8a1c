#include "apps/tradepanels/demo/PanelHost.h"

#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/DockAreas.h"
#include "apps/tradepanels/demo/PanelFactory.h"
#include "host/CDockWindowManager.h"
#include "host/CLayoutPage.h"
#include "host/standin/UiEventBus.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/PanelUiEvents.h"

#include <QTabWidget>
#include <QVector>

#include <algorithm>
#include <utility>

namespace tpdemo {

namespace {

VQ::CDockWindowManager* dockWindowManager()
{
    return CSingletonT<VQ::CDockWindowManager>::instance();
}

// Saved states name widget numbers; numbers past this are not sought.
constexpr int maxSoughtNumber = 99;

// The tab caption: the kind's caption under the trade type, or its
// identifier for kinds that have no caption there (a tab is never blank),
// and the widget number from the second panel of a kind on.
QString captionFor(const DemoPanel* panel)
{
    const QString caption = ZR::getTitle(panel->id(), panel->tradeType());
    const QString text = caption.isEmpty() ? panel->id() : caption;
    return panel->widgetNo() > 1 ? QStringLiteral("%1 (%2)").arg(text).arg(panel->widgetNo()) : text;
}

} // namespace

PanelHost::PanelHost(DockAreas* docks, nnservice::EKoTraderType tradeType)
    : m_docks(docks), m_tradeType(tradeType)
{
    m_releaseSubscription = tradehost::UiEventBus::instance().subscribe(
        ZR::UI_EVENT_RELEASE_PANEL,
        [this](int, int widgetId, int, const QString& id, void*) { return releasePanel(widgetId, id); });
    connect(m_docks, &DockAreas::closeRequested, this, &PanelHost::closePanel);
    connect(m_docks, &DockAreas::copyRequested, this, &PanelHost::copyPanel);
}

PanelHost::~PanelHost()
{
    tradehost::UiEventBus::instance().unsubscribe(m_releaseSubscription);
    // The panels outlive this object otherwise (they go with the window),
    // so their destruction must no longer reach back here.
    for (auto& connection : m_destroyedConnections) {
        connection.disconnect();
    }
    m_destroyedConnections.clear();
    for (const QPointer<DemoPanel>& panel : std::as_const(m_released)) {
        delete panel.data();
    }
}

bool PanelHost::mayOpen(const QString& id) const
{
    return ZR::ITradeDockableWidget::allowInTradeType(id, m_tradeType) &&
           ZR::ITradeDockableWidget::hasAuthTradeType(id, m_tradeType);
}

DemoPanel* PanelHost::openPanel(const QString& id, int area, int widgetNumber, const QString& layout)
{
    if (!mayOpen(id)) {
        return nullptr;
    }
    DemoPanel* panel = createPanel(id, m_nextWidgetId++);
    panel->setWidgetNo(takeNumber(id, widgetNumber));
    panel->setTradeType(m_tradeType);
    if (!layout.isEmpty()) {
        panel->restoreLayout(layout);
        if (panel->tradeType() != m_tradeType) {
            panel->setTradeType(m_tradeType);
        }
    }
    const int target = area >= 0 && area < DockAreas::AreaCount ? area : m_docks->currentArea();
    installPanel(panel, target, m_docks->area(target)->count());
    return panel;
}

DemoPanel* PanelHost::copyPanel(DemoPanel* panel)
{
    if (!panel || !ZR::ITradeDockableWidget::isCopiable(panel->id())) {
        return nullptr;
    }
    const int number = dockWindowManager()->takeWidgetNo(panel->tradeType(), panel->id());
    VQ::IDockableWidget* copy = panel->getCopy(number);
    auto* demoCopy = dynamic_cast<DemoPanel*>(copy);
    if (!demoCopy) {
        delete copy;
        dockWindowManager()->removeWidgetNo(number, panel->tradeType(), panel->id(), 0);
        return nullptr;
    }
    // Right after its source; at the front of the first area when the
    // source has no tab.
    int area = 0;
    int index = -1;
    m_docks->locate(panel, area, index);
    installPanel(demoCopy, area, index + 1);
    return demoCopy;
}

ZR::ITradeDockableWidget* PanelHost::createCopy(int widgetNumber, const VQ::CLayoutPage& page,
                                                int tradeTypeMask)
{
    Q_UNUSED(widgetNumber); // the panel base sets it on the copy
    Q_UNUSED(tradeTypeMask);
    if (!ZR::ITradeDockableWidget::dockWidgetInfos().count(page.m_qsId)) {
        return nullptr;
    }
    DemoPanel* copy = createPanel(page.m_qsId, m_nextWidgetId++);
    // The layout text carries the source's trade type, which the panel takes
    // before its choices, so that the restored choices exist in its lists.
    copy->restoreLayout(page.m_qsLayout);
    return copy;
}

int PanelHost::takeNumber(const QString& id, int wanted) const
{
    // The manager hands out the lowest free number: take the ones below the
    // wanted number and give them back.
    QVector<int> below;
    int number = dockWindowManager()->takeWidgetNo(m_tradeType, id);
    while (number < std::min(wanted, maxSoughtNumber)) {
        below << number;
        number = dockWindowManager()->takeWidgetNo(m_tradeType, id);
    }
    for (const int spare : std::as_const(below)) {
        dockWindowManager()->removeWidgetNo(spare, m_tradeType, id, 0);
    }
    return number;
}

void PanelHost::installPanel(DemoPanel* panel, int area, int index)
{
    panel->setCopyDelegate(this);
    connect(panel, &ZR::ITradeDockableWidget::sig_showSettingPage, this, &PanelHost::settingPageRequested);
    connect(panel, &DemoPanel::sig_copyRequested, this, [this, panel] { copyPanel(panel); });
    m_destroyedConnections.insert(panel,
                                  panel->m_sigDestroyed.connect([this](ZR::ITradeDockableWidget* gone) {
                                      // The panel's own parts are gone by now: the pointer is only a key.
                                      m_destroyedConnections.remove(gone);
                                      Q_EMIT aliveCountChanged();
                                  }));
    m_docks->insertPanel(panel, area, index);
    panel->resetWindowTitle(captionFor(panel));
    panel->acquire();
    m_panels << panel;
    Q_EMIT aliveCountChanged();
}

void PanelHost::closePanel(DemoPanel* panel)
{
    if (panel && m_panels.contains(panel)) {
        panel->deliverRelease();
    }
}

bool PanelHost::releasePanel(int widgetId, const QString& id)
{
    DemoPanel* panel = nullptr;
    for (DemoPanel* candidate : std::as_const(m_panels)) {
        if (candidate->widgetID() == widgetId && candidate->id() == id) {
            panel = candidate;
        }
    }
    if (!panel) {
        return false; // another host part's panel
    }
    QWidget* page = panel->parentWidget();
    panel->release(); // number back, detached, hidden
    m_docks->removePage(page);
    if (page) {
        page->deleteLater();
    }
    m_panels.removeAll(panel);
    m_released.removeAll(QPointer<DemoPanel>());
    m_released << panel;
    panel->deleteLater();
    Q_EMIT aliveCountChanged();
    return true;
}

void PanelHost::setTradeType(nnservice::EKoTraderType type)
{
    m_tradeType = type;
    for (DemoPanel* panel : std::as_const(m_panels)) {
        panel->setTradeType(type);
        panel->resetWindowTitle(captionFor(panel));
    }
}

} // namespace tpdemo
