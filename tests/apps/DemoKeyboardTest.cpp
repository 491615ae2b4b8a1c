// The reference host driven from the keyboard alone, and what makes it
// legible: the shortcuts of a tabbed program, Escape, Tab order, the trade
// type entries and windows that open inside the screen.
#include "apps/tradepanels/demo/CatalogueWindow.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/DemoStyle.h"
#include "apps/tradepanels/demo/DockAreas.h"
#include "apps/tradepanels/demo/PanelChooser.h"
#include "apps/tradepanels/demo/TradeTypeChoice.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/StandInSupport.h"
#include "tradepanels/catalogue/TradeTypeNames.h"
#include "tradepanels/settings/SettingPageIds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <memory>
#include <utility>

namespace {

// Longer than Qt's fade of a line edit's clear button.
constexpr int clearButtonFadeMs = 400;

class DemoKeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::useProfile(tradehost::ProfileLoader::sample());
        m_window = std::make_unique<tpdemo::DemoMainWindow>(QStringLiteral("test"));
        m_window->openStartLayout();
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override
    {
        // The search box's clear button fades in and out through an
        // animation of Qt's own that is deleted only once it has run: let it
        // end before the window goes, or it is left behind.
        const QLineEdit* search = m_window->panelChooser()->searchBox();
        const auto buttons = search->findChildren<QToolButton*>();
        for (const QToolButton* button : buttons) {
            const qreal end = search->text().isEmpty() ? 0.0 : 1.0;
            EXPECT_TRUE(QTest::qWaitFor([&] { return button->property("opacity").toReal() == end; }));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A key as the user types it: to the widget that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_window.get(), key, modifiers);
    }

    QString focusName() const
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    std::unique_ptr<tpdemo::DemoMainWindow> m_window;
};

TEST_F(DemoKeyboardTest, MenusOfferTheShortcutsOfATabbedProgram)
{
    const struct
    {
        const char* action;
        QList<QKeySequence> keys;
    } expected[] = {
        {"closeTabAction", {QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(QStringLiteral("Ctrl+F4"))}},
        {"nextTabAction",
         {QKeySequence(QStringLiteral("Ctrl+Tab")), QKeySequence(QStringLiteral("Ctrl+PgDown"))}},
        {"previousTabAction",
         {QKeySequence(QStringLiteral("Ctrl+Shift+Tab")), QKeySequence(QStringLiteral("Ctrl+PgUp"))}},
        {"findPanelAction", {QKeySequence(QStringLiteral("Ctrl+F"))}},
        {"copyPanelAction", {QKeySequence(QStringLiteral("Ctrl+D"))}},
        {"quitAction", {QKeySequence(QStringLiteral("Ctrl+Q"))}},
    };
    for (const auto& entry : expected) {
        SCOPED_TRACE(entry.action);
        QAction* action = m_window->action(QString::fromLatin1(entry.action));
        ASSERT_TRUE(action);
        // The first key is the one the menu shows.
        EXPECT_EQ(action->shortcut(), entry.keys.first());
        for (const QKeySequence& key : entry.keys) {
            EXPECT_TRUE(action->shortcuts().contains(key)) << key.toString().toStdString();
        }
        bool inMenu = false;
        const auto widgets = action->associatedWidgets();
        for (const QWidget* widget : widgets) {
            inMenu = inMenu || qobject_cast<const QMenu*>(widget);
        }
        EXPECT_TRUE(inMenu);
    }
}

TEST_F(DemoKeyboardTest, FindOpenSwitchCopyCloseAndQuitWithTheKeyboardAlone)
{
    QTabWidget* first = m_window->area(0);
    ASSERT_EQ(first->count(), 1);

    // Find a kind, step into the list, open it in the current area.
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focusName(), QStringLiteral("panelSearch"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dal"));
    // The search box's clear button fades in: an animation that Qt deletes
    // only once it has run (160 ms), else it is left at exit.
    QTest::qWait(clearButtonFadeMs);
    int shown = 0;
    for (int row = 0; row < m_window->panelChooser()->list()->count(); ++row) {
        shown += m_window->panelChooser()->list()->item(row)->isHidden() ? 0 : 1;
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, m_window->panelChooser()->list()->count());
    press(Qt::Key_Down);
    EXPECT_EQ(focusName(), QStringLiteral("panelList"));
    press(Qt::Key_Return);
    ASSERT_EQ(first->count(), 2);
    EXPECT_EQ(first->currentIndex(), 1);
    EXPECT_EQ(first->tabText(1), QString::fromUtf8("当日成交 (2)"));
    EXPECT_EQ(QApplication::focusWidget(), first->tabBar());

    // Round the tabs of the current area, both ways.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(first->currentIndex(), 0);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(first->currentIndex(), 1);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(first->currentIndex(), 0);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(first->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), first->tabBar());

    // Close the current tab, then copy the one left.
    press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(first->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(first->count(), 2);
    EXPECT_EQ(first->tabText(1), QString::fromUtf8("账号资金 (2)"));
    press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(first->count(), 1);

    // Alt+T reaches the trade type; Down chooses the next one.
    press(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(focusName(), QStringLiteral("tradeTypeChooser"));
    press(Qt::Key_Down);
    EXPECT_EQ(m_window->tradeType(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(first->tabText(0), m_window->openPanels().first()->windowTitle());

    // Closing the last tab of an area goes on in the first area with tabs.
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(first->count(), 0);
    const int second = m_window->area(1)->count();
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(m_window->area(1)->count(), second - 1);

    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(DemoKeyboardTest, ClosingTheTabWhoseWidgetHasTheFocus)
{
    // The focus inside the current panel of each area in turn: closing its
    // tab hides the focused widget while the tab widget is taking the page
    // out, and the focus moves on through the window's Tab order then.
    for (int a = 0; a < tpdemo::DemoMainWindow::AreaCount; ++a) {
        QTabWidget* area = m_window->area(a);
        while (area->count() > 0) {
            SCOPED_TRACE(QStringLiteral("area %1, %2 tabs").arg(a).arg(area->count()).toStdString());
            QWidget* inside = nullptr;
            const auto widgets = area->currentWidget()->findChildren<QWidget*>();
            for (QWidget* widget : widgets) {
                if (!inside && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)) {
                    inside = widget;
                }
            }
            ASSERT_TRUE(inside);
            inside->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(inside->hasFocus());
            const int count = area->count();
            press(Qt::Key_W, Qt::ControlModifier);
            ASSERT_EQ(area->count(), count - 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The focus stays in the window, on a widget the user can see.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->window(), m_window.get());
            EXPECT_TRUE(focus->isVisible()) << focusName().toStdString();
        }
    }
}

TEST_F(DemoKeyboardTest, ClosingATabWhoseCloseButtonHasTheFocus)
{
    // The tab widget drops the page first, then the tab: hiding the tab's
    // close button moves the focus on while the two disagree on the count.
    QTabWidget* area = m_window->area(1);
    ASSERT_TRUE(m_window->openPanel(QStringLiteral("dal"), 1));
    for (const int index : {1, 0}) {
        SCOPED_TRACE(index);
        area->setCurrentIndex(index);
        QWidget* close = area->tabBar()->tabButton(index, QTabBar::RightSide);
        ASSERT_TRUE(close);
        close->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(close->hasFocus());
        const int count = area->count();
        press(Qt::Key_W, Qt::ControlModifier);
        ASSERT_EQ(area->count(), count - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_TRUE(focus->isVisible()) << focusName().toStdString();
    }
}

TEST(DockAreasTest, GoingWithTheFocusInsideReportsNoFocusChangeToItself)
{
    // As at exit on X, where the window is still active while its widgets
    // go: the focused area reports the focus change as it is deleted, after
    // the dock area's own part is gone.
    QWidget window;
    auto* docks = new tpdemo::DockAreas(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTabWidget* area = docks->area(2);
    area->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(area->hasFocus());
    delete docks;
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(DemoKeyboardTest, TabReachesTheCloseButtonToolButtonsAndProductDropDown)
{
    // From the tab bar of the data view's area through its panel.
    QTabWidget* area = m_window->area(1);
    area->tabBar()->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int i = 0; i < 30 && area->isAncestorOf(QApplication::focusWidget()); ++i) {
        const QWidget* focus = QApplication::focusWidget();
        const auto* tool = qobject_cast<const QToolButton*>(focus);
        if (tool && tool->defaultAction()) {
            reached << tool->defaultAction()->objectName();
        } else if (focus->parentWidget() && focus->parentWidget()->inherits("VQ::CAutoKeyboardLineEdit")) {
            reached << QStringLiteral("%1 in product box")
                           .arg(QString::fromLatin1(focus->metaObject()->className()));
        } else {
            reached << focus->objectName();
        }
        press(Qt::Key_Tab);
    }
    // (Orders cannot be copied: its Copy button is disabled and skipped.)
    for (const char* expected : {"qt_tabwidget_tabbar", "tabCloseButton", "settingsAction",
                                 "QLineEdit in product box", "QToolButton in product box"}) {
        EXPECT_TRUE(reached.contains(QString::fromLatin1(expected)))
            << expected << " not in " << reached.join(QStringLiteral(", ")).toStdString();
    }

    // The drop-down button opens the list from the keyboard and hands the
    // focus to the edit, where the arrows work the list.
    while (!(QApplication::focusWidget() && QApplication::focusWidget()->inherits("QToolButton") &&
             QApplication::focusWidget()->parentWidget()->inherits("VQ::CAutoKeyboardLineEdit"))) {
        ASSERT_LT(reached.size(), 200);
        reached << focusName();
        press(Qt::Key_Tab);
    }
    press(Qt::Key_Space);
    EXPECT_TRUE(QApplication::focusWidget()->inherits("QLineEdit"));

    // Space on the focused close button closes the tab.
    area->tabBar()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("tabCloseButton"));
    const int count = area->count();
    press(Qt::Key_Space);
    EXPECT_EQ(area->count(), count - 1);
}

TEST_F(DemoKeyboardTest, ShiftF10AndTheMenuKeyOpenTheTabMenuOfTheFocusedTab)
{
    // Area 3 holds two tabs; the second is current, whatever the mouse.
    QTabWidget* area = m_window->area(3);
    const struct
    {
        const char* name;
        bool menuKey;
        bool inPanel;
    } cases[] = {
        {"Shift+F10 on the tab bar", false, false},
        {"Menu key on the tab bar", true, false},
        {"Shift+F10 inside the panel", false, true},
        {"Menu key inside the panel", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A closed menu leaves no window active here.
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        ASSERT_TRUE(m_window->openPanel(QStringLiteral("dal"), 3));
        ASSERT_GE(area->count(), 2);
        area->setCurrentIndex(1);
        QWidget* focus = area->tabBar();
        if (c.inPanel) {
            // The panel's Settings button: a tool button, which has no
            // context menu of its own.
            focus = nullptr;
            const auto buttons = area->currentWidget()->findChildren<QToolButton*>();
            for (QToolButton* button : buttons) {
                if (button->defaultAction() &&
                    button->defaultAction()->objectName() == QLatin1String("settingsAction")) {
                    focus = button;
                }
            }
            ASSERT_TRUE(focus);
        }
        focus->setFocus(Qt::TabFocusReason);
        const QWidget* panel = area->currentWidget();
        const QRect over = c.inPanel
                               ? QRect(focus->mapToGlobal(QPoint(0, 0)), focus->size())
                               : QRect(area->tabBar()->mapToGlobal(area->tabBar()->tabRect(1).topLeft()),
                                       area->tabBar()->tabRect(1).size());
        QStringList texts;
        QRect shownAt;
        bool seen = false;
        // The menu runs its own event loop: read it and choose Close there.
        QTimer::singleShot(0, area, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                return;
            }
            seen = true;
            shownAt = menu->geometry();
            const auto actions = menu->actions();
            for (QAction* action : actions) {
                if (!action->isSeparator()) {
                    texts << action->text();
                }
                if (action->text() == QLatin1String("Close")) {
                    menu->setActiveAction(action);
                }
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        if (c.menuKey) {
            // What the platform sends for the Menu key, to the focus widget.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                    focus->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(focus, &event);
        } else {
            press(Qt::Key_F10, Qt::ShiftModifier);
        }
        ASSERT_TRUE(seen) << focus->metaObject()->className() << " " << focusName().toStdString();
        EXPECT_EQ(texts, (QStringList{"Copy panel", "Settings...", "Close"}));

        // At the point asked for, unless the screen's edge moved it.
        EXPECT_TRUE(over.intersects(shownAt))
            << shownAt.x() << "," << shownAt.y() << " not over " << over.x() << "," << over.y() << " "
            << over.width() << "x" << over.height();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Close acted on the focused tab.
        for (int i = 0; i < area->count(); ++i) {
            EXPECT_NE(area->widget(i), panel);
        }
    }
}

TEST_F(DemoKeyboardTest, EveryTabStopOfAPanelShowsItsFocus)
{
    // Each control Tab reaches in the data view's area looks different
    // with the focus than without, in the window's own theme.
    const QString sheet = qApp->styleSheet();
    const QPalette palette = qApp->palette();
    const QPalette tipPalette = QToolTip::palette();
    tpdemo::applyDemoStyle(*qApp);
    QTabWidget* area = m_window->area(1);
    area->tabBar()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    for (int i = 0; i < 30 && area->isAncestorOf(QApplication::focusWidget()); ++i) {
        stops << QApplication::focusWidget();
        press(Qt::Key_Tab);
    }
    ASSERT_GE(stops.size(), 6);
    QWidget* outside = m_window->tradeTypeBox();
    for (QWidget* stop : std::as_const(stops)) {
        SCOPED_TRACE(QStringLiteral("%1 %2")
                         .arg(QString::fromLatin1(stop->metaObject()->className()), stop->objectName())
                         .toStdString());
        outside->setFocus(Qt::TabFocusReason);
        const QImage without = stop->grab().toImage();
        stop->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(stop->hasFocus());
        EXPECT_NE(stop->grab().toImage(), without);
    }
    qApp->setStyleSheet(sheet);
    qApp->setPalette(palette);
    QToolTip::setPalette(tipPalette);
}

TEST_F(DemoKeyboardTest, AnEmptyAreaWithTheFocusShowsIt)
{
    QTabWidget* area = m_window->area(0);
    while (area->count() > 0) {
        m_window->closePanel(m_window->openPanels().first());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Tab from the chooser's last control comes to the empty area first.
    m_window->panelChooser()->list()->setFocus(Qt::TabFocusReason);
    const QImage unfocused = area->grab().toImage();
    for (int i = 0; i < 2 && !area->hasFocus(); ++i) {
        press(Qt::Key_Tab); // the open button when it is enabled
    }
    ASSERT_TRUE(area->hasFocus()) << focusName().toStdString() << " " << area->tabBar()->isVisible() << " "
                                  << area->tabBar()->size().width() << "x" << area->tabBar()->size().height();
    EXPECT_NE(area->grab().toImage(), unfocused);
    press(Qt::Key_Tab);
    EXPECT_FALSE(area->hasFocus());
    EXPECT_EQ(area->grab().toImage(), unfocused);
}

TEST_F(DemoKeyboardTest, EscapeClosesTheDialogsAndTheCatalogueWindow)
{
    // Each window as the user meets it: shown, then active.
    const auto activate = [](QWidget* window) {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    };

    m_window->showCatalogue();
    QPointer<QWidget> catalogue = m_window->catalogueWindow();
    ASSERT_TRUE(catalogue && catalogue->isVisible());
    ASSERT_TRUE(activate(catalogue));
    press(Qt::Key_Escape);
    EXPECT_TRUE(!catalogue || !catalogue->isVisible());

    m_window->showMessages();
    auto* messages = m_window->findChild<QDialog*>(QStringLiteral("messageDialog"));
    ASSERT_TRUE(messages && messages->isVisible());
    ASSERT_TRUE(activate(messages));
    press(Qt::Key_Escape);
    EXPECT_FALSE(messages->isVisible());
}

TEST_F(DemoKeyboardTest, TabVisitsTheChooserThenTheAreasInReadingOrder)
{
    m_window->tradeTypeBox()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusName(), QStringLiteral("tradeTypeChooser"));
    QStringList chooser;
    QList<int> areas;
    // Bounded: once round the window is well below this.
    for (int i = 0; i < 200 && !(areas.size() > 1 && focusName() == QLatin1String("tradeTypeChooser")); ++i) {
        press(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        int area = -1;
        for (int a = 0; a < tpdemo::DemoMainWindow::AreaCount; ++a) {
            area = m_window->area(a)->isAncestorOf(focus) ? a : area;
        }
        if (area < 0 && areas.isEmpty()) {
            chooser << focusName();
        } else if (area >= 0 && (areas.isEmpty() || areas.last() != area)) {
            areas << area;
        }
    }
    EXPECT_EQ(chooser, (QStringList{"panelSearch", "panelList", "openPanelButton"}));
    EXPECT_EQ(areas, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(focusName(), QStringLiteral("tradeTypeChooser"));
}

TEST_F(DemoKeyboardTest, TradeTypeEntriesWriteEachTypeOnce)
{
    const QComboBox* box = m_window->tradeTypeBox();
    ASSERT_EQ(box->count(), tpdemo::tradeTypeChoices().size());
    for (int i = 0; i < box->count(); ++i) {
        const auto type = static_cast<nnservice::EKoTraderType>(box->itemData(i).toInt());
        const QString hex = tpdemo::hexText(type);
        const QString name = ZR::tradeTypeDisplayName(type);
        SCOPED_TRACE(box->itemText(i).toStdString());
        EXPECT_EQ(box->itemText(i), name.isEmpty() ? hex : QStringLiteral("%1 (%2)").arg(name, hex));
    }
    m_window->setTradeType(static_cast<nnservice::EKoTraderType>(0x800));
    EXPECT_EQ(m_window->windowTitle().count(QStringLiteral("0x800")), 1)
        << m_window->windowTitle().toStdString();
}

TEST_F(DemoKeyboardTest, WindowsOpenInsideTheAvailableScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    m_window->showCatalogue();
    m_window->showMessages();
    m_window->openPanels().first()->findChild<QAction*>(QStringLiteral("settingsAction"))->trigger();
    const QList<QWidget*> windows = {m_window->catalogueWindow(),
                                     m_window->findChild<QDialog*>(QStringLiteral("messageDialog")),
                                     m_window->settingDialog()};
    for (QWidget* window : windows) {
        ASSERT_TRUE(window);
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(available.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " in "
            << available.width() << "x" << available.height();
    }
}

} // namespace
