#include "host/CAutoKeyboardLineEdit.h"
#include "host/CComboPushButton.h"
#include "host/CDockTabPage.h"
#include "host/CDockWindowManager.h"
#include "host/CImageWidget.h"
#include "host/CMenu.h"
#include "host/IDockableWidget.h"
#include "host/ISearchDataModel.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "host/standin/UiEventBus.h"
#include "tests/support/StandInSupport.h"
#include "tests/support/TestPanels.h"
#include "tradepanels/panel/PanelUiEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

using ::testing::ElementsAre;
using tradehost::HostCallRecord;
using tradehost::ProfileLoader;
using tradehost::UiEventBus;

namespace {

class Panel : public VQ::IDockableWidget
{
public:
    explicit Panel(const QString& title) : VQ::IDockableWidget(true, "pst", title, nullptr, 42, true) {}
    void restoreLayout(const QString&) override {}
    QString saveLayout() const override { return {}; }
};

class DockingTest : public testsupport::StandInTest
{
protected:
    VQ::CDockWindowManager* manager() { return CSingletonT<VQ::CDockWindowManager>::instance(); }
};

TEST_F(DockingTest, WidgetNumbersAreTheLowestFreePerTradeTypeAndId)
{
    EXPECT_EQ(manager()->takeWidgetNo(0x1, "pst"), 1);
    EXPECT_EQ(manager()->takeWidgetNo(0x1, "pst"), 2);
    EXPECT_EQ(manager()->takeWidgetNo(0x1, "pst"), 3);
    EXPECT_EQ(manager()->takeWidgetNo(0x2, "pst"), 1);
    EXPECT_EQ(manager()->takeWidgetNo(0x1, "act"), 1);

    manager()->removeWidgetNo(2, 0x1, "pst", 42);
    EXPECT_FALSE(manager()->isWidgetNoTaken(2, 0x1, "pst"));
    EXPECT_TRUE(manager()->isWidgetNoTaken(3, 0x1, "pst"));
    EXPECT_EQ(manager()->takeWidgetNo(0x1, "pst"), 2);
    manager()->removeWidgetNo(9, 0x1, "nothing", 0); // harmless
    EXPECT_THAT(HostCallRecord::instance().questions(), ::testing::Contains("removeWidgetNo(2,0x1,pst,42)"));

    ProfileLoader::resetStandIn();
    EXPECT_FALSE(manager()->isWidgetNoTaken(1, 0x1, "pst"));
    EXPECT_EQ(manager()->takeWidgetNo(0x1, "pst"), 1);
}

TEST_F(DockingTest, EventBusDispatchesInOrderUntilConsumed)
{
    std::vector<int> seen;
    UiEventBus& bus = UiEventBus::instance();
    bus.subscribe(ZR::UI_EVENT_RELEASE_PANEL, [&](int, int a, int, QString, void*) {
        seen.push_back(1);
        return a == 1;
    });
    const int second = bus.subscribe(ZR::UI_EVENT_RELEASE_PANEL, [&](int, int, int, QString, void*) {
        seen.push_back(2);
        return true;
    });
    bus.subscribe(7, [&](int, int, int, QString, void*) {
        seen.push_back(7);
        return true;
    });

    Panel panel("持仓");
    int payload = 0;
    EXPECT_TRUE(panel.deliverEvent(ZR::UI_EVENT_RELEASE_PANEL, 0, 5, "x", &payload));
    EXPECT_THAT(seen, ElementsAre(1, 2));
    seen.clear();
    EXPECT_TRUE(panel.deliverEvent(ZR::UI_EVENT_RELEASE_PANEL, 1, 5, "x", nullptr));
    EXPECT_THAT(seen, ElementsAre(1)) << "the first to consume stops the dispatch";

    bus.unsubscribe(second);
    seen.clear();
    EXPECT_FALSE(panel.deliverEvent(ZR::UI_EVENT_RELEASE_PANEL, 0, 0, {}, nullptr));
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_FALSE(panel.deliverEvent(999, 0, 0, {}, nullptr));
    EXPECT_THAT(
        HostCallRecord::instance().questions(),
        ::testing::Contains(QStringLiteral("deliverEvent(%1,0,5,x)").arg(ZR::UI_EVENT_RELEASE_PANEL)));

    ProfileLoader::resetStandIn();
    EXPECT_FALSE(panel.deliverEvent(7, 0, 0, {}, nullptr));
}

TEST_F(DockingTest, HandlerMayUnsubscribeDuringDispatch)
{
    UiEventBus& bus = UiEventBus::instance();
    int later = 0;
    bool laterRan = false;
    bus.subscribe(1, [&](int, int, int, QString, void*) {
        bus.unsubscribe(later);
        return false;
    });
    later = bus.subscribe(1, [&](int, int, int, QString, void*) { return laterRan = true; });
    EXPECT_FALSE(bus.dispatch(1, 0, 0, {}, nullptr));
    EXPECT_FALSE(laterRan);
}

TEST_F(DockingTest, DockableWidgetHoldsWhatItWasGiven)
{
    Panel panel("持仓");
    EXPECT_EQ(panel.id(), "pst");
    EXPECT_EQ(panel.title(), "持仓");
    EXPECT_EQ(panel.windowTitle(), "持仓");
    EXPECT_EQ(panel.widgetID(), 42);
    EXPECT_EQ(panel.widgetNo(), 0);
    EXPECT_TRUE(panel.isCopiable());
    EXPECT_TRUE(panel.isTradeWidget());
    EXPECT_EQ(panel.getCopy(1), nullptr);
    QSize size;
    EXPECT_FALSE(panel.getMinSize(size));
    panel.setMinSize(true, QSize(10, 20));
    EXPECT_TRUE(panel.getMinSize(size));
    EXPECT_EQ(size, QSize(10, 20));

    panel.onActive();
    EXPECT_FALSE(panel.handleEvent(5, 1, 0, "t", nullptr));
    EXPECT_THAT(HostCallRecord::instance().questions(), ElementsAre("onActive", "handleEvent(5,1,0,t)"));
}

TEST_F(DockingTest, TabPageTitleReachesItsTab)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, "other");
    // The page sits inside a container that the tab widget holds.
    auto* container = new QWidget;
    auto* page = new VQ::CDockTabPage(container);
    (new QVBoxLayout(container))->addWidget(page);
    tabs.addTab(container, "old");
    auto* panel = new Panel("持仓");
    page->setWidget(panel);
    EXPECT_EQ(page->widget(), panel);
    EXPECT_EQ(panel->parentWidget(), page);

    QSignalSpy titles(page, &VQ::CDockTabPage::titleChanged);
    page->updateTitle("持仓 & 委托");
    EXPECT_EQ(tabs.tabText(1), "持仓 && 委托") << "shown literally";
    EXPECT_EQ(tabs.tabText(0), "other");
    EXPECT_EQ(page->title(), "持仓 & 委托");
    EXPECT_EQ(page->windowTitle(), "持仓 & 委托");
    ASSERT_EQ(titles.count(), 1);
    EXPECT_THAT(HostCallRecord::instance().questions(), ElementsAre("updateTitle(持仓 & 委托)"));

    delete panel; // the page must not keep a dangling panel
    EXPECT_EQ(page->widget(), nullptr);
}

class Names : public VQ::ISearchDataModel
{
public:
    QStringList texts{"全部产品", "稳健一号"};
    QStringList searchTexts() const override { return texts; }
    QStringList displayTexts() const override { return texts; }
    int indexOfText(const QString& text) const override { return texts.indexOf(text); }
};

// A released panel (the library's release(): number back, no parent,
// hidden) takes no popup along and may go back into its old page.
TEST_F(DockingTest, ReleasedPanelLeavesItsPageAndClosesItsPopups)
{
    QTabWidget tabs;
    auto* page = new VQ::CDockTabPage;
    tabs.addTab(page, "持仓");
    auto* panel = new paneltest::BarePanel;
    page->setWidget(panel);
    auto* groups = new VQ::CComboPushButton("zr_img_combo_btn_small_nonormal", 0, 10, 24, 3, 20, panel);
    groups->addItem(0, "全部账号", -2, false, true, nullptr);
    Names names;
    auto* products = new VQ::CAutoKeyboardLineEdit(&names, 3, panel);
    products->setPullBtnShow(true);
    auto* other = new QLineEdit(panel);
    (new QVBoxLayout(panel))->addWidget(groups);
    panel->layout()->addWidget(products);
    panel->layout()->addWidget(other);
    tabs.show();

    auto* menu = groups->findChild<VQ::CMenu*>();
    auto* list = products->findChild<QListView*>();
    ASSERT_TRUE(menu && list);
    groups->showPopup();
    other->setFocus(); // the focus elsewhere in the panel: the list is opened by its button
    products->showPopup();
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(list->isVisible());

    panel->release();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(page->widget(), nullptr) << "the page no longer holds the released panel";

    page->setWidget(panel);
    EXPECT_EQ(page->widget(), panel);
    EXPECT_EQ(panel->parentWidget(), page);
    EXPECT_TRUE(panel->isVisible()) << "back on screen in its old page";
    EXPECT_EQ(page->layout()->count(), 1);
}

TEST_F(DockingTest, BadgeImagesAreDrawn)
{
    VQ::CImageWidget badge(0, "zr_img_message_num_3");
    EXPECT_EQ(badge.sizeHint(), QSize(16, 16));
    badge.resize(badge.sizeHint());
    QImage image(badge.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    badge.render(&image);
    const QColor edge = image.pixelColor(8, 2);
    EXPECT_GT(edge.red(), 150);
    EXPECT_LT(edge.green(), 100);

    badge.setImage("zr_img_other");
    image.fill(Qt::transparent);
    badge.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(8, 2).alpha(), 0);
}

} // namespace
