/*
 * Supplies default hooks for widgets: activation and incoming events are only passed to
 * recordCall, and handleEvent answers false for every event. Resizing goes straight to QWidget.
 */
#include "host/CBaseWidget.h"
#include "host/standin/StandIn_p.h"

namespace VQ {

using tradehost::detail::eventArgument;
using tradehost::detail::recordCall;

CBaseWidget::CBaseWidget(QString name, bool framed, QWidget* parent) : CEventWidgetT<QWidget>(parent)
{
    Q_UNUSED(framed);
    // An empty name leaves the object name as it was.
    if (!name.isEmpty()) {
        setObjectName(name);
    }
}

CBaseWidget::~CBaseWidget() = default;

void CBaseWidget::onActive()
{
    recordCall("onActive");
}

bool CBaseWidget::handleEvent(int type, int arg1, int arg2, QString text, void* data)
{
    Q_UNUSED(data);
    recordCall("handleEvent", [&] { return eventArgument(type, arg1, arg2, text); });
    return false;
}

void CBaseWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

} // namespace VQ
