/*
 * Picks the concrete panel class by exact, case-sensitive comparison of the identifier; an unknown
 * one still yields a panel, so PanelHost checks the kind before calling.
 */
#include "apps/tradepanels/demo/PanelFactory.h"

#include "apps/tradepanels/demo/AccountsPanel.h"
#include "apps/tradepanels/demo/DataViewPanel.h"
#include "apps/tradepanels/demo/KindPanel.h"

namespace tpdemo {

DemoPanel* createPanel(const QString& id, int widgetId, QWidget* parent)
{
    if (id == QLatin1String("act")) {
        return new AccountsPanel(widgetId, parent);
    }
    if (id == QLatin1String("odr") || id == QLatin1String("pst")) {
        return new DataViewPanel(id, widgetId, parent);
    }
    return new KindPanel(id, widgetId, parent);
}

} // namespace tpdemo
