#include "host/IDockableWidget.h"

namespace VQ {

IDockableWidget::IDockableWidget(bool copiable, QString id, QString title, QWidget* parent, int widgetId,
                                 bool tradeWidget)
    : CBaseWidget(QString(), false, parent), m_copiable(copiable), m_qsId(std::move(id)),
      m_qsTitle(std::move(title)), m_widgetId(widgetId), m_widgetNo(0), m_tradeWidget(tradeWidget),
      m_activable(true), m_optActivable(true), m_pairId(0), m_useMinSize(false)
{
    setWindowTitle(m_qsTitle);
}

IDockableWidget::~IDockableWidget() = default;

QString IDockableWidget::id() const
{
    return m_qsId;
}
QString IDockableWidget::title() const
{
    return m_qsTitle;
}
bool IDockableWidget::isCopiable() const
{
    return m_copiable;
}
bool IDockableWidget::isTradeWidget() const
{
    return m_tradeWidget;
}
int IDockableWidget::widgetNo() const
{
    return m_widgetNo;
}
void IDockableWidget::setWidgetNo(int widgetNo)
{
    m_widgetNo = widgetNo;
}

void IDockableWidget::setWindowFocusWidget(bool focus)
{
    Q_UNUSED(focus);
}
void IDockableWidget::acquire() {}
void IDockableWidget::release() {}
IDockableWidget* IDockableWidget::getCopy(int widgetNumber)
{
    Q_UNUSED(widgetNumber);
    return nullptr;
}
void IDockableWidget::setTableShowSort(bool show)
{
    Q_UNUSED(show);
}
void IDockableWidget::setWidgetActive(bool active)
{
    Q_UNUSED(active);
}
bool IDockableWidget::isSimpleHeaderTitle()
{
    return false;
}
void IDockableWidget::handleReserveBtnActive(int button)
{
    Q_UNUSED(button);
}
bool IDockableWidget::handleShortcut(int shortcut, QKeyEvent* event)
{
    Q_UNUSED(shortcut);
    Q_UNUSED(event);
    return false;
}
bool IDockableWidget::getActivable() const
{
    return m_activable;
}
void IDockableWidget::setActivable(bool activable)
{
    m_activable = activable;
}
int IDockableWidget::getPairID() const
{
    return m_pairId;
}
void IDockableWidget::setPairID(int pairId)
{
    m_pairId = pairId;
}
void IDockableWidget::handlePairEvent(int event, QString text)
{
    Q_UNUSED(event);
    Q_UNUSED(text);
}
void IDockableWidget::setCopiable(bool copiable)
{
    m_copiable = copiable;
}
void IDockableWidget::setMinSize(bool use, QSize size)
{
    m_useMinSize = use;
    m_minSize = size;
}
bool IDockableWidget::getMinSize(QSize& size)
{
    if (m_useMinSize) {
        size = m_minSize;
    }
    return m_useMinSize;
}
int IDockableWidget::widgetID() const
{
    return m_widgetId;
}
int IDockableWidget::getTradeType() const
{
    return 0;
}
bool IDockableWidget::isClosed()
{
    return false;
}
bool IDockableWidget::getOptActivable() const
{
    return m_optActivable;
}
void IDockableWidget::setOptActivable(bool activable)
{
    m_optActivable = activable;
}
void IDockableWidget::setActiveWidgetId() {}
bool IDockableWidget::isShowTitleMenu()
{
    return true;
}
void IDockableWidget::setBtnToolVisible() {}
bool IDockableWidget::hasControlShowToolBtn()
{
    return false;
}

} // namespace VQ
