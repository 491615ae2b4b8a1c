#include "apps/tradepanels/demo/DockAreas.h"

#include "apps/tradepanels/demo/DemoPanel.h"
#include "host/CDockTabPage.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace tpdemo {

namespace {

// Areas alternate between the two columns, top to bottom.
constexpr int ColumnCount = 2;

// One area. An empty one still takes the focus (on its tab bar, its focus
// proxy) and then shows a focus frame round the pane: there is no tab to
// draw the focus on.
class DockArea final : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTabWidget::paintEvent(event);
        if (count() > 0 || !hasFocus()) {
            return;
        }
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

} // namespace

DockAreas::DockAreas(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("dockArea"));
    setChildrenCollapsible(false);
    QSplitter* columns[ColumnCount] = {new QSplitter(Qt::Vertical, this), new QSplitter(Qt::Vertical, this)};
    for (int i = 0; i < AreaCount; ++i) {
        auto* area = new DockArea(columns[i % ColumnCount]);
        area->setObjectName(QStringLiteral("dockArea%1").arg(i));
        // Qt 5 announces a tab bar by its current tab whatever its own name:
        // the area around it carries the name, each tab its caption.
        area->setAccessibleName(tr("Dock area %1").arg(i + 1));
        area->tabBar()->setAccessibleName(tr("Tabs of dock area %1").arg(i + 1));
        area->setTabsClosable(true);
        area->setMovable(true);
        area->setDocumentMode(true);
        // Tabs keep their whole captions; when they do not fit, the tab bar
        // scrolls (its arrow buttons) rather than cutting them.
        area->setElideMode(Qt::ElideNone);
        area->setUsesScrollButtons(true);
        // The tab menu: a right click on a tab, the Menu key (a context
        // menu event of its own) or Shift+F10 on a focused tab or panel.
        area->tabBar()->installEventFilter(this);
        area->installEventFilter(this);
        auto* menuKey = new QShortcut(QKeySequence(QStringLiteral("Shift+F10"), QKeySequence::PortableText),
                                      area, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(menuKey, &QShortcut::activated, this, [this, area] { showKeyboardTabMenu(area); });
        connect(area, &QTabWidget::tabCloseRequested, this, [this, area](int index) {
            if (DemoPanel* panel = panelAt(area, index)) {
                Q_EMIT closeRequested(panel);
            }
        });
        connect(area, &QTabWidget::tabBarClicked, this, [this, i] { m_currentArea = i; });
        m_areas << area;
    }
    for (QSplitter* column : columns) {
        column->setChildrenCollapsible(false);
    }
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget* old, QWidget* now) { followFocus(old, now); });
}

DockAreas::~DockAreas()
{
    // The context object alone disconnects in ~QObject, after ~QWidget has
    // deleted the areas: a focused child going then reports a focus change
    // to what is no longer a DockAreas.
    disconnect(m_focusConnection);
}

int DockAreas::indexOf(const QTabWidget* area) const
{
    return static_cast<int>(m_areas.indexOf(const_cast<QTabWidget*>(area)));
}

void DockAreas::setCurrentArea(int index)
{
    if (index >= 0 && index < m_areas.size()) {
        m_currentArea = index;
    }
}

void DockAreas::insertPanel(DemoPanel* panel, int areaIndex, int index)
{
    QTabWidget* area = m_areas.value(areaIndex, m_areas.value(m_currentArea));
    auto* page = new VQ::CDockTabPage;
    page->setWidget(panel);
    const int at = area->insertTab(index, page, QString());
    area->setTabToolTip(at, QStringLiteral("%1 · widget %2 · number %3")
                                .arg(panel->id())
                                .arg(panel->widgetID())
                                .arg(panel->widgetNo()));
    // A quiet close button instead of the style's; it asks like the tab does.
    auto* close = new QToolButton(area);
    close->setObjectName(QStringLiteral("tabCloseButton"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(tr("Close"));
    close->setAccessibleName(tr("Close"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this, panel] { Q_EMIT closeRequested(panel); });
    area->tabBar()->setTabButton(at, QTabBar::RightSide, close);
    // The tab and its close button named after the caption, which the page
    // sets (and changes with the trade type) once it is in the tab.
    connect(page, &VQ::CDockTabPage::titleChanged, close, [area, page, close](const QString& title) {
        const int index = area->indexOf(page);
        if (index >= 0) {
            area->tabBar()->setAccessibleTabName(index, title);
        }
        close->setAccessibleName(tr("Close %1").arg(title));
        close->setToolTip(tr("Close %1").arg(title));
    });
    area->setCurrentIndex(at);
    m_currentArea = std::max(0, indexOf(area));
}

void DockAreas::removePage(QWidget* page)
{
    for (int a = 0; a < m_areas.size(); ++a) {
        QTabWidget* area = m_areas.at(a);
        const int index = area->indexOf(page);
        if (index < 0) {
            continue;
        }
        area->removeTab(index);
        if (area->count() == 0 && a == m_currentArea) {
            leaveEmptyArea(area);
        }
    }
}

void DockAreas::leaveEmptyArea(QTabWidget* emptied)
{
    // The keyboard goes on in the first area that still has tabs, as the
    // shortcuts act on the current area.
    for (int a = 0; a < m_areas.size(); ++a) {
        if (m_areas.at(a)->count() > 0) {
            const bool hadFocus = emptied->isAncestorOf(QApplication::focusWidget());
            m_currentArea = a;
            if (hadFocus) {
                m_areas.at(a)->tabBar()->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
    }
}

bool DockAreas::locate(const DemoPanel* panel, int& areaIndex, int& index) const
{
    for (int a = 0; a < m_areas.size(); ++a) {
        for (int i = 0; i < m_areas.at(a)->count(); ++i) {
            if (panelAt(m_areas.at(a), i) == panel) {
                areaIndex = a;
                index = i;
                return true;
            }
        }
    }
    return false;
}

DemoPanel* DockAreas::panelAt(const QTabWidget* area, int index) const
{
    auto* page = qobject_cast<VQ::CDockTabPage*>(area->widget(index));
    return page ? dynamic_cast<DemoPanel*>(page->widget()) : nullptr;
}

DemoPanel* DockAreas::currentPanel() const
{
    const QTabWidget* area = m_areas.value(m_currentArea);
    return area ? panelAt(area, area->currentIndex()) : nullptr;
}

void DockAreas::stepTab(int steps)
{
    QTabWidget* area = m_areas.value(m_currentArea);
    if (!area || area->count() == 0) {
        return;
    }
    const int count = area->count();
    area->setCurrentIndex(((area->currentIndex() + steps) % count + count) % count);
    area->tabBar()->setFocus(Qt::TabFocusReason);
}

void DockAreas::focusPanel(const DemoPanel* panel)
{
    int at = 0;
    int index = 0;
    if (!locate(panel, at, index)) {
        return;
    }
    m_areas.at(at)->setCurrentIndex(index);
    m_currentArea = at;
    m_areas.at(at)->tabBar()->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> DockAreas::focusChain() const
{
    QList<QWidget*> chain;
    for (QTabWidget* area : m_areas) {
        chain << area->tabBar();
        // The current tab's close button; another tab's is reached by
        // making that tab current (the arrow keys on the tab bar).
        chain << area->tabBar()->tabButton(area->currentIndex(), QTabBar::RightSide);
        for (int i = 0; i < area->count(); ++i) {
            // While the tab widget removes a page, its stack has dropped the
            // page and its tab bar not yet the tab: the focus moves on (from
            // the tab's hidden close button) in between.
            const QWidget* page = area->widget(i);
            if (!page) {
                continue;
            }
            const auto widgets = page->findChildren<QWidget*>();
            for (QWidget* widget : widgets) {
                // Not the parts of a popup (their own window) nor widgets that
                // hand their focus to another.
                if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == window() &&
                    !widget->focusProxy()) {
                    chain << widget;
                }
            }
        }
    }
    return chain;
}

QString DockAreas::saveSizes() const
{
    const auto text = [](const QList<int>& sizes) {
        QStringList numbers;
        for (const int size : sizes) {
            numbers << QString::number(size);
        }
        return numbers.join(QLatin1Char(' '));
    };
    QStringList parts = {text(sizes())};
    for (int c = 0; c < ColumnCount; ++c) {
        parts << text(static_cast<const QSplitter*>(widget(c))->sizes());
    }
    return parts.join(QStringLiteral(" | "));
}

bool DockAreas::restoreSizes(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 1 + ColumnCount) {
        return false;
    }
    QList<int> sizes[1 + ColumnCount];
    for (int p = 0; p < parts.size(); ++p) {
        const QSplitter* splitter = p == 0 ? this : static_cast<const QSplitter*>(widget(p - 1));
        const QStringList numbers = parts.at(p).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (numbers.size() != splitter->count()) {
            return false;
        }
        for (const QString& number : numbers) {
            bool ok = false;
            const int size = number.toInt(&ok);
            if (!ok || size < 0 || size > QWIDGETSIZE_MAX) {
                return false;
            }
            sizes[p] << size;
        }
    }
    setSizes(sizes[0]);
    for (int c = 0; c < ColumnCount; ++c) {
        static_cast<QSplitter*>(widget(c))->setSizes(sizes[c + 1]);
    }
    return true;
}

void DockAreas::followFocus(QWidget* old, QWidget* now)
{
    for (int a = 0; a < m_areas.size(); ++a) {
        QTabWidget* area = m_areas.at(a);
        if (now && area->isAncestorOf(now)) {
            m_currentArea = a;
        }
        // An empty area draws its focus frame itself.
        if (area->count() == 0 && ((now && area->isAncestorOf(now)) || (old && area->isAncestorOf(old)))) {
            area->update();
        }
    }
}

bool DockAreas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu) {
        return QSplitter::eventFilter(watched, event);
    }
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    for (QTabWidget* area : qAsConst(m_areas)) {
        if (watched == area->tabBar() && menuEvent->reason() == QContextMenuEvent::Mouse) {
            const int index = area->tabBar()->tabAt(menuEvent->pos());
            showTabMenu(area, index, area->tabBar()->mapToGlobal(menuEvent->pos()));
            return true;
        }
        // The Menu key on the tab bar, or inside a panel whose widget has no
        // menu of its own (the event comes up to the area then); a right
        // click in a panel opens nothing.
        if ((watched == area->tabBar() || watched == area) &&
            menuEvent->reason() == QContextMenuEvent::Keyboard) {
            showKeyboardTabMenu(area);
            return true;
        }
    }
    return QSplitter::eventFilter(watched, event);
}

void DockAreas::showKeyboardTabMenu(QTabWidget* area)
{
    const int index = area->currentIndex();
    if (index < 0) {
        return;
    }
    // Over the focused tab, or at the focused widget of the panel.
    QPoint at = area->tabBar()->mapToGlobal(area->tabBar()->tabRect(index).center());
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != area->tabBar() && area->currentWidget()->isAncestorOf(focus)) {
        at = focus->mapToGlobal(focus->rect().center());
    }
    showTabMenu(area, index, at);
}

void DockAreas::showTabMenu(QTabWidget* area, int index, QPoint globalPos)
{
    QPointer<DemoPanel> panel = panelAt(area, index);
    if (!panel) {
        return;
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("tabMenu"));
    QAction* copy = menu.addAction(tr("Copy panel"));
    copy->setEnabled(ZR::ITradeDockableWidget::isCopiable(panel->id()));
    QAction* settings = menu.addAction(tr("Settings..."));
    menu.addSeparator();
    QAction* close = menu.addAction(tr("Close"));
    QAction* chosen = menu.exec(globalPos);
    // The menu ran an event loop: the panel may be gone or released.
    int at = 0;
    int place = 0;
    if (!panel || !locate(panel, at, place)) {
        return;
    }
    if (chosen == copy) {
        Q_EMIT copyRequested(panel);
    } else if (chosen == settings) {
        Q_EMIT settingsRequested(panel);
    } else if (chosen == close) {
        Q_EMIT closeRequested(panel);
    }
}

} // namespace tpdemo
