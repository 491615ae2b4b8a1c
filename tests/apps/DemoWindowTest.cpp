// The reference host window built in-process: opening, retitling, copying
// and closing panels, settings pages and the message badge.
#include "apps/tradepanels/demo/AccountTableModel.h"
#include "apps/tradepanels/demo/AccountsPanel.h"
#include "apps/tradepanels/demo/CatalogueWindow.h"
#include "apps/tradepanels/demo/DataViewPanel.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/ElidedLabel.h"
#include "apps/tradepanels/demo/PanelChooser.h"
#include "host/CComboPushButton.h"
#include "host/CDockTabPage.h"
#include "host/CDockWindowManager.h"
#include "host/CImageWidget.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "host/standin/UiEventBus.h"
#include "tests/support/StandInSupport.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/filters/CDataViewFilter.h"
#include "tradepanels/selectors/CAccountGroupSelector.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"
#include "tradepanels/settings/SettingPageIds.h"
#include "tradepanels/widgets/CViewMessagesWidget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The record is shared by the whole process and keeps growing, so a test that compares the full
// list, or looks for a call that must be absent, clears it just before the step it examines.
QStringList questions()
{
    return tradehost::HostCallRecord::instance().questions();
}

// Reads through the view's own model, so the result follows the rows and order the view presents.
// A model without rows gives an empty list.
QStringList tableColumn(const QTableView* table, int column)
{
    const QAbstractItemModel* model = table->model();
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row) {
        cells << model->index(row, column).data().toString();
    }
    return cells;
}

// QTabWidget::indexOf(panel) would not find a panel, because the tab's direct child is the dock
// page wrapped around it. The search therefore compares the widget inside that page, and gives -1
// if no page holds the panel.
int tabIndexOf(const QTabWidget* area, const tpdemo::DemoPanel* panel)
{
    for (int i = 0; i < area->count(); ++i) {
        auto* page = qobject_cast<VQ::CDockTabPage*>(area->widget(i));
        if (page && page->widget() == panel) {
            return i;
        }
    }
    return -1;
}

// Built from the live registry at the moment of the call, so the expected text stays right even if
// panels from elsewhere are still alive.
QString aliveText()
{
    return QStringLiteral("Panels alive: %1").arg(ZR::ITradeDockableWidget::s_aliveWidgets.size());
}

// Gives each test a fresh window under the sample profile. The tests rely on that window starting
// under the stock trade type.
class DemoWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The profile has to be in force before the window exists, so that whatever the window
        // asks the host while it is being built is answered from the sample.
        testsupport::useProfile(tradehost::ProfileLoader::sample());
        m_window = std::make_unique<tpdemo::DemoMainWindow>(QStringLiteral("test"));
    }

    void TearDown() override
    {
        m_window.reset();
        // The tests run no event loop that would carry out deferred deletions, so they are flushed
        // by hand. This comes after the window's destructor so that anything it schedules is
        // included and cannot be counted as alive in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The panel pointers that tests get from the window are borrowed; they must not be used after
    // this is reset.
    std::unique_ptr<tpdemo::DemoMainWindow> m_window;
};

TEST_F(DemoWindowTest, OpeningAPanelAcquiresItInADockTabWithAWidgetNumber)
{
    // The registry is static and may already hold entries, so the test checks the growth by two
    // rather than an absolute size.
    const int aliveBefore = ZR::ITradeDockableWidget::s_aliveWidgets.size();
    tradehost::HostCallRecord::instance().clear();

    tpdemo::DemoPanel* first = m_window->openPanel(QStringLiteral("act"), 0);
    tpdemo::DemoPanel* second = m_window->openPanel(QStringLiteral("act"), 0);

    ASSERT_TRUE(first && second);
    // 0x1 is the stock trade type, the one in force here because the test has not switched yet.
    EXPECT_THAT(questions(), Contains("takeWidgetNo(0x1,act)"));
    EXPECT_TRUE(first->isAcquired());
    EXPECT_EQ(first->widgetNo(), 1);
    // Numbers count up from 1 among panels of one kind and trade type: two "act" panels under
    // stock get 1 and 2. The widget ID is a separate value that also has to differ between them.
    EXPECT_EQ(second->widgetNo(), 2);
    EXPECT_NE(first->widgetID(), second->widgetID());
    EXPECT_TRUE(
        CSingletonT<VQ::CDockWindowManager>::instance()->isWidgetNoTaken(2, 0x1, QStringLiteral("act")));
    // Each panel sits alone in a dock tab page whose tab carries its caption.
    auto* page = qobject_cast<VQ::CDockTabPage*>(first->parentWidget());
    ASSERT_TRUE(page);
    QTabWidget* area = m_window->area(0);
    EXPECT_EQ(area->count(), 2);
    EXPECT_EQ(area->indexOf(page), 0);
    EXPECT_EQ(area->tabText(0), ZR::getTitle(QStringLiteral("act"), nnservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(first->windowTitle(), area->tabText(0));
    EXPECT_EQ(ZR::ITradeDockableWidget::s_aliveWidgets.size(), aliveBefore + 2);
    EXPECT_EQ(m_window->aliveLabel()->text(), aliveText());

    // "chq" may be opened only under credit (0x8): refused under stock and
    // greyed out in the chooser, offered once the trade type allows it.
    EXPECT_EQ(m_window->openPanel(QStringLiteral("chq")), nullptr);
    EXPECT_FALSE(m_window->panelChooser()->isOpenable(QStringLiteral("chq")));
    EXPECT_TRUE(m_window->panelChooser()->isOpenable(QStringLiteral("act")));
    // The chooser is checked right after this call with no event processing in between, so it has
    // to be updated synchronously.
    m_window->setTradeType(nnservice::TRADER_TYPE_CREDIT);
    EXPECT_TRUE(m_window->panelChooser()->isOpenable(QStringLiteral("chq")));
    EXPECT_NE(m_window->openPanel(QStringLiteral("chq")), nullptr);
}

TEST_F(DemoWindowTest, ChangingTheTradeTypeRetitlesPanelsAndTabsAndReloadsTheSelectors)
{
    // openPanel returns the base type. The cast also checks that the kind produced the expected
    // class, since a wrong class ends up null and fails the assertion below.
    auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(m_window->openPanel(QStringLiteral("act"), 0));
    tpdemo::DemoPanel* quotes = m_window->openPanel(QStringLiteral("qte"), 0);
    auto* orders = qobject_cast<tpdemo::DataViewPanel*>(m_window->openPanel(QStringLiteral("odr"), 1));
    ASSERT_TRUE(accounts && quotes && orders);
    // Index 1, because the accounts panel was opened first in this area. This kind suits the test
    // because its title differs between stock and futures, so a caption left stale would show.
    EXPECT_EQ(m_window->area(0)->tabText(1), QString::fromUtf8("自选股"));
    // Cleared so that the title update and the group query found below can come only from the
    // switch and not from opening the panels.
    tradehost::HostCallRecord::instance().clear();

    m_window->setTradeType(nnservice::TRADER_TYPE_FUTURE);

    EXPECT_EQ(m_window->area(0)->tabText(1), QString::fromUtf8("自选合约"));
    EXPECT_EQ(quotes->windowTitle(), QString::fromUtf8("自选合约"));
    EXPECT_THAT(questions(), Contains(QString::fromUtf8("updateTitle(自选合约)")));
    const auto panels = m_window->openPanels();
    for (tpdemo::DemoPanel* panel : panels) {
        EXPECT_EQ(panel->tradeType(), nnservice::TRADER_TYPE_FUTURE);
    }
    EXPECT_EQ(accounts->groupSelector()->tradeType(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_THAT(questions(), Contains("getAccountGroups(1)")); // reloaded for futures
    VQ::CComboPushButton* groups = accounts->groupSelector()->comboButton();
    QStringList entries;
    // Both presence and absence are checked: a reload that appended the futures groups without
    // dropping the old ones would pass the first test and fail the second.
    for (int i = 0; i < groups->count(); ++i) {
        entries << groups->itemText(i);
    }
    EXPECT_THAT(entries, Contains(QString::fromUtf8("期货组")));
    EXPECT_THAT(entries, ::testing::Not(Contains(QString::fromUtf8("股票组A"))));
    EXPECT_EQ(orders->productBox()->tradeType(), nnservice::TRADER_TYPE_FUTURE);
    // 0x2 is the futures trade type as the window title prints it.
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral("0x2")))
        << m_window->windowTitle().toStdString();

    // Under Hong Kong stock the data views offer categories.
    m_window->setTradeType(nnservice::TRADER_TYPE_HKSTOCK);
    QStringList categories;
    for (int i = 0; i < orders->categoryBox()->count(); ++i) {
        categories << orders->categoryBox()->itemText(i);
    }
    QStringList expected;
    // The expectation comes from the filter class itself, so the test follows changes to the
    // category list while still requiring the same entries in the same order.
    for (const int category : ZR::CDataViewFilter::getDataViewFilters(nnservice::TRADER_TYPE_HKSTOCK)) {
        expected << ZR::CDataViewFilter::getTextForFilter(category);
    }
    EXPECT_EQ(categories, expected);
    // The filter has to move to a category of the new trade type; under stock, where there is no
    // choice, it is DVF_ALL.
    EXPECT_EQ(orders->filter().getFilter(), ZR::DVF_HK_CONNECT);
}

TEST_F(DemoWindowTest, AProductGroupListsEachAccountOnceAndSaysWhyItWasReportedMoreOften)
{
    // 产品组一: product 101 (S-1001, F-2001) and 102 (S-1001, S-1002); the
    // selector reports S-1001 once per product.
    auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(m_window->openPanel(QStringLiteral("act"), 0));
    ASSERT_TRUE(accounts);
    // The switch comes before choosing, because the groups on offer depend on the trade type.
    m_window->setTradeType(nnservice::TRADER_TYPE_QUICK);
    ASSERT_TRUE(accounts->chooseGroup(QString::fromUtf8("产品组一")));
    // The four reports in order are S-1001, F-2001, S-1001, S-1002. The repeat is dropped and the
    // first occurrence keeps its place, which leaves three rows.
    EXPECT_THAT(tableColumn(accounts->table(), tpdemo::AccountTableModel::KeyColumn),
                ElementsAre("S-1001", "F-2001", "S-1002"));
    const auto* summary = accounts->findChild<tpdemo::ElidedLabel*>(QStringLiteral("summaryLabel"));
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->text().startsWith(QStringLiteral("3 account"))) << summary->text().toStdString();
    EXPECT_TRUE(summary->text().contains(QStringLiteral("reported 4 times")))
        << summary->text().toStdString();
}

TEST_F(DemoWindowTest, TheCatalogueOpensUnderTheWindowsTradeType)
{
    m_window->setTradeType(nnservice::TRADER_TYPE_FUTURE);
    m_window->showCatalogue();
    // A QPointer turns null if the catalogue is destroyed, where a raw pointer would be left
    // dangling.
    const QPointer<tpdemo::CatalogueWindow> catalogue = m_window->catalogueWindow();
    ASSERT_TRUE(catalogue);
    const auto* chooser = catalogue->findChild<QComboBox*>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->currentData().toInt(), static_cast<int>(nnservice::TRADER_TYPE_FUTURE));
    catalogue->close();
}

TEST_F(DemoWindowTest, ClosingATabReleasesThePanelAndDeletesItLater)
{
    // Opened first, so it sits at index 0 and the panel to be closed at 1. Closing must leave this
    // one and its position alone.
    tpdemo::DemoPanel* kept = m_window->openPanel(QStringLiteral("dal"), 3);
    QPointer<tpdemo::DemoPanel> closing = m_window->openPanel(QStringLiteral("act"), 3);
    ASSERT_TRUE(kept && closing);
    // Read before closing, because both calls expected in the record carry it.
    const int widgetId = closing->widgetID();
    const int aliveBefore = ZR::ITradeDockableWidget::s_aliveWidgets.size();
    QTabWidget* area = m_window->area(3);
    tradehost::HostCallRecord::instance().clear();

    // Stands in for a click on the tab's close button. QTabWidget does not remove a tab on this
    // signal by itself; the window's handler has to do it.
    Q_EMIT area->tabCloseRequested(tabIndexOf(area, closing));

    // ElementsAre fixes the number and the order of the calls: the release event goes out first,
    // then widget number 1 is given back, and nothing else is recorded.
    EXPECT_THAT(
        questions(),
        ElementsAre(QStringLiteral("deliverEvent(%1,%2,0,act)").arg(ZR::UI_EVENT_RELEASE_PANEL).arg(widgetId),
                    QStringLiteral("removeWidgetNo(1,0x1,act,%1)").arg(widgetId)));
    ASSERT_TRUE(closing); // released, not yet deleted
    EXPECT_FALSE(closing->isAcquired());
    // Without a parent the panel cannot be deleted along with its tab page. It must then be hidden
    // as well, since a visible widget without a parent is a window of its own.
    EXPECT_EQ(closing->parentWidget(), nullptr);
    EXPECT_TRUE(closing->isHidden());
    EXPECT_EQ(area->count(), 1);
    EXPECT_EQ(tabIndexOf(area, kept), 0);
    // The number is free from the release on, not from the later deletion, so a new panel could
    // take it while the old object still exists.
    EXPECT_FALSE(
        CSingletonT<VQ::CDockWindowManager>::instance()->isWidgetNoTaken(1, 0x1, QStringLiteral("act")));
    EXPECT_EQ(m_window->openPanels(), QList<tpdemo::DemoPanel*>{kept});

    // The object is destroyed here, and the registry shrinks by one from the count taken while
    // both panels were open. The label has to follow the deletion too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(ZR::ITradeDockableWidget::s_aliveWidgets.size(), aliveBefore - 1);
    EXPECT_EQ(m_window->aliveLabel()->text(), aliveText());

    // Another part of the host may release its own panels through the same
    // event: the window leaves those alone.
    EXPECT_FALSE(tradehost::UiEventBus::instance().dispatch(ZR::UI_EVENT_RELEASE_PANEL, 9999, 0,
                                                            QStringLiteral("act"), nullptr));
}

TEST_F(DemoWindowTest, ACopyOpensInTheNextTabWithTheLoggedInAccountsOfItsTradeType)
{
    auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(m_window->openPanel(QStringLiteral("act"), 0));
    ASSERT_TRUE(accounts);
    // A second tab makes the copy's position meaningful: appended at the end it would land at 2,
    // right after its source it lands at 1.
    m_window->openPanel(QStringLiteral("dal"), 0);
    ASSERT_TRUE(accounts->chooseGroup(QStringLiteral("Stock all")));
    QTabWidget* area = m_window->area(0);
    // The other tab is made current so that inserting after the current tab, which would give 2,
    // can be told from inserting after the source.
    area->setCurrentIndex(1);

    // What the panel's copy button does.
    accounts->findChild<QAction*>(QStringLiteral("copyAction"))->trigger();

    ASSERT_EQ(m_window->openPanels().size(), 3);
    // The list is in opening order, not tab order, so the copy is last here although its tab is
    // second.
    auto* copy = qobject_cast<tpdemo::AccountsPanel*>(m_window->openPanels().last());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, accounts);
    EXPECT_EQ(tabIndexOf(area, copy), 1); // right after its source
    // The copy must be selected explicitly. Inserting a tab at the current index pushes the old
    // current tab along, so without that step the current index would be 2.
    EXPECT_EQ(area->currentIndex(), 1);
    // The copy's tab tells it from its source's by its widget number.
    const QString caption = ZR::getTitle(QStringLiteral("act"), nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(area->tabText(0), caption);
    EXPECT_EQ(area->tabText(1), caption + QStringLiteral(" (2)"));
    EXPECT_EQ(copy->windowTitle(), area->tabText(1));
    EXPECT_TRUE(copy->isAcquired());
    EXPECT_EQ(copy->widgetNo(), 2);
    // Stock accounts that are logged in, in the user's order; the copy shows them.
    EXPECT_EQ(copy->receivedAccounts(), (QStringList{"S-1001", "S-1002", "S-1004"}));
    auto* received = copy->findChild<QListView*>(QStringLiteral("receivedAccounts"));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->model()->rowCount(), 3);
    // The accounts go to the copy alone; the source panel is unchanged.
    EXPECT_TRUE(accounts->receivedAccounts().isEmpty());
    // The layout text carried the chosen group over.
    EXPECT_EQ(copy->groupSelector()->comboButton()->currentText(), QStringLiteral("Stock all"));
    // The group's table also lists S-1003, which the received accounts above leave out because it
    // is not logged in.
    EXPECT_EQ(tableColumn(copy->table(), 1), (QStringList{"S-1001", "S-1002", "S-1003", "S-1004"}));

    // Under futures the copy of a copiable kind gets the futures account.
    m_window->setTradeType(nnservice::TRADER_TYPE_FUTURE);
    // The accounts are worked out from the trade type at the time of copying, so a copy of this
    // same panel now receives F-2001 instead of the stock accounts.
    tpdemo::DemoPanel* futuresCopy = m_window->copyPanel(copy);
    ASSERT_TRUE(futuresCopy);
    EXPECT_EQ(futuresCopy->tradeType(), nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(futuresCopy->receivedAccounts(), QStringList{"F-2001"});

    // A kind that may not be copied: nothing opens, no number is taken.
    tradehost::HostCallRecord::instance().clear();
    // In opening order the panels are "act", "dal", the copy and the futures copy, so index 1 is
    // the "dal" panel. The count of four below shows that nothing was added.
    EXPECT_EQ(m_window->copyPanel(m_window->openPanels().at(1)), nullptr);
    EXPECT_TRUE(questions().filter(QStringLiteral("takeWidgetNo")).isEmpty());
    EXPECT_EQ(m_window->openPanels().size(), 4);
}

TEST_F(DemoWindowTest, DataViewShowsTheAccountsOfTheChosenProductThroughItsFilter)
{
    auto* positions = qobject_cast<tpdemo::DataViewPanel*>(m_window->openPanel(QStringLiteral("pst"), 1));
    ASSERT_TRUE(positions);

    positions->productBox()->setCurrentProduct(101);

    // The filter may be unset, so it is tested before its size is read.
    const auto filter = positions->filter().getAccountFilter();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->size(), 2u);
    QStringList keys = tableColumn(positions->table(), 1);
    // Sorted because the row order is not part of what this test promises.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"F-2001", "S-1001"}));
    EXPECT_EQ(positions->filter().getFilter(), ZR::DVF_ALL); // no category choice under stock
}

TEST_F(DemoWindowTest, SettingsButtonOpensTheKindsPageInADialog)
{
    tpdemo::DemoPanel* accounts = m_window->openPanel(QStringLiteral("act"), 0);
    tpdemo::DemoPanel* deals = m_window->openPanel(QStringLiteral("dal"), 0);
    ASSERT_TRUE(accounts && deals);

    accounts->findChild<QAction*>(QStringLiteral("settingsAction"))->trigger();
    EXPECT_EQ(m_window->lastSettingPage(), ZR::ID_SETTING_NAVI_ACCOUNTGROUP);
    ASSERT_TRUE(m_window->settingDialog());
    auto* text = m_window->settingDialog()->findChild<QLabel*>(QStringLiteral("settingPageText"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().contains(QString::number(ZR::ID_SETTING_NAVI_ACCOUNTGROUP)));
    EXPECT_TRUE(text->text().contains(QStringLiteral("Account groups"))) << text->text().toStdString();

    // The first dialog has not been closed, so this also covers asking for another kind's page
    // while one is open.
    deals->findChild<QAction*>(QStringLiteral("settingsAction"))->trigger();
    EXPECT_EQ(m_window->lastSettingPage(), ZR::ID_SETTING_NAVI_EXPORT_DEAL);
}

TEST_F(DemoWindowTest, BadgeCountsNewMessagesAndAClickShowsThemAndResetsIt)
{
    ZR::CViewMessagesWidget* button = m_window->messagesButton();
    EXPECT_EQ(button->messageNum(), 0);
    // The markup shows that messages are listed as literal text: the tags must reappear unchanged
    // in the list entry below.
    m_window->addMessage(QStringLiteral("first <b>not bold</b>"));
    m_window->findChild<QAction*>(QStringLiteral("simulateMessageAction"))->trigger();
    EXPECT_EQ(m_window->unreadMessages(), 2);
    EXPECT_EQ(button->messageNum(), 2);
    // isHidden reads the widget's own state. isVisible would not do, as it is false for any child
    // of a window that has not been shown, and this test does not show it.
    EXPECT_FALSE(button->badge()->isHidden());

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(button->messageNum(), 0);
    EXPECT_EQ(m_window->unreadMessages(), 0);
    EXPECT_TRUE(button->badge()->isHidden());
    auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("messageDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 2);
    // Matched at the end because the entry may put something in front of the message.
    EXPECT_TRUE(list->item(0)->text().endsWith(QStringLiteral("first <b>not bold</b>")));

    // New messages count from zero again, and the open list follows.
    m_window->addMessage(QStringLiteral("third"));
    // The badge counts what arrived since the click, while the list keeps the whole history, hence
    // 1 against 3.
    EXPECT_EQ(button->messageNum(), 1);
    EXPECT_EQ(list->count(), 3);
}

TEST_F(DemoWindowTest, StartLayoutFillsThreeAreasAndTheBadge)
{
    m_window->openStartLayout();

    for (int i = 0; i < tpdemo::DemoMainWindow::AreaCount; ++i) {
        EXPECT_GE(m_window->area(i)->count(), 1) << "area " << i;
    }
    auto* accounts = qobject_cast<tpdemo::AccountsPanel*>(m_window->openPanels().at(0));
    ASSERT_TRUE(accounts);
    EXPECT_EQ(accounts->groupSelector()->comboButton()->currentText(), QString::fromUtf8("股票组A"));
    // The number of start messages is left open; what matters is that there are some and that the
    // badge agrees with the window's own count.
    EXPECT_GT(m_window->unreadMessages(), 0);
    EXPECT_EQ(m_window->messagesButton()->messageNum(), m_window->unreadMessages());
}

} // namespace

namespace {

constexpr int windowWidth = 1400;
constexpr int windowHeight = 860;

// A user with that many logged-in stock accounts, all in one group and one
// product, as a large desk has.
tradehost::Profile manyAccounts(int count)
{
    QStringList accounts;
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        // Padding to five digits keeps the keys equally long: 7 gives "S-00007" and 7999 gives
        // "S-07999", so key width does not vary with the number of accounts. The quotes are
        // included because the key is pasted into JSON as it is.
        const QString key = QStringLiteral("\"S-%1\"").arg(i, 5, 10, QLatin1Char('0'));
        accounts << QStringLiteral(
                        "{\"key\": %1, \"brokerType\": 2, \"loggedIn\": true, \"name\": \"Account %2\"}")
                        .arg(key)
                        .arg(i);
        keys << key;
    }
    // The key list fills both places marked %2, so the group and the product hold exactly the same
    // accounts.
    const QString json =
        QStringLiteral("{\"tradeTypeRights\": [1], \"accounts\": [%1], "
                       "\"accountGroups\": [{\"brokerType\": 2, \"name\": \"all\", \"accounts\": [%2]}], "
                       "\"products\": [{\"id\": 101, \"name\": \"fund\", \"accounts\": [%2]}]}")
            .arg(accounts.join(QLatin1Char(',')), keys.join(QLatin1Char(',')));
    return testsupport::profileFromJson(json.toUtf8().constData());
}

// What a panel's widgets claim: each one's class, object name, size hint and
// label text length, in child order.
QStringList widgetClaims(const QWidget* panel)
{
    // The search is recursive, so inner parts such as viewports and scroll bars count too. Text
    // length is recorded instead of the text, because the digits may differ between runs while
    // their number may not.
    QStringList claims;
    const auto widgets = panel->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        // A widget that is not a label is recorded with -1, which keeps it distinct from an empty
        // label with length 0.
        const auto* label = qobject_cast<const QLabel*>(widget);
        claims << QStringLiteral("%1 %2 %3x%4 %5")
                      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                      .arg(widget->sizeHint().width())
                      .arg(widget->sizeHint().height())
                      .arg(label ? label->text().size() : -1);
    }
    return claims;
}

} // namespace

// The window, a copy's received accounts and the account tables take the
// same room for a thousand accounts as for eight thousand: the counts have
// as many digits, nothing else may differ.
TEST(DemoWindowSizeTest, ManyAccountsLeaveEveryWidgetTheSameSize)
{
    // Holds plain values rather than widget pointers, since it is read after the window it
    // describes is gone.
    struct Shown
    {
        QStringList copyClaims;
        QStringList accountsClaims;
        QSize windowMinimum;
        int windowWidth = 0;
        int received = 0;
    };
    const auto show = [](int accountCount) {
        testsupport::useProfile(manyAccounts(accountCount));
        Shown shown;
        {
            // The inner scope destroys the window before the deferred deletions are flushed and
            // before the next round installs another profile.
            tpdemo::DemoMainWindow window(QStringLiteral("many"));
            window.openStartLayout();
            tpdemo::DemoPanel* copy = window.openPanels().constLast();
            window.resize(windowWidth, windowHeight);
            window.show();
            // Lets the pending show, resize and layout events run, so that the hints are read from
            // a settled window.
            QCoreApplication::processEvents();
            shown.copyClaims = widgetClaims(copy);
            shown.accountsClaims = widgetClaims(window.openPanels().constFirst());
            shown.windowMinimum = window.minimumSizeHint();
            shown.windowWidth = window.width();
            shown.received = copy->receivedAccounts().size();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown;
    };

    const Shown few = show(1000);
    const Shown many = show(8000);

    // Proves that the accounts really arrived; otherwise two equally empty panels would pass the
    // size comparisons.
    EXPECT_EQ(few.received, 1000);
    EXPECT_EQ(many.received, 8000);
    EXPECT_EQ(many.copyClaims, few.copyClaims);
    EXPECT_EQ(many.accountsClaims, few.accountsClaims);
    EXPECT_EQ(many.windowMinimum, few.windowMinimum);
    // A window grows past the requested size when its contents need more, so keeping 1400 shows
    // that eight thousand accounts do not force it wider.
    EXPECT_EQ(many.windowWidth, windowWidth);
}

// In a narrow window the account summary gives way first: whole where there
// is room, elided at the window's minimum width. (That the built-in layout
// fits a 1024x768 screen is checked on a real X display, with its fonts.)
TEST(DemoWindowSizeTest, AtTheMinimumSizeNoTextIsCutAndThePanelsScroll)
{
    testsupport::useProfile(tradehost::ProfileLoader::sample());
    tpdemo::DemoMainWindow window(QStringLiteral("narrow"));
    window.openStartLayout();
    window.resize(windowWidth, windowHeight);
    window.show();
    QCoreApplication::processEvents();
    // The larger value is taken for width and height separately, because an explicitly set minimum
    // may exceed what the layout asks for.
    window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
    QCoreApplication::processEvents();
    // Small enough for a 960x540 screen (1920x1080 at 192 dpi), with room
    // for a title bar and a panel of the desktop.
    EXPECT_LE(window.width(), 900);
    EXPECT_LE(window.height(), 480);

    // The account summary has a line of its own and stays whole.
    const auto* summary =
        window.openPanels().constFirst()->findChild<tpdemo::ElidedLabel*>(QStringLiteral("summaryLabel"));
    ASSERT_TRUE(summary);
    EXPECT_FALSE(summary->isElided()) << summary->width();
    // A catalogue kind's wrapped details get every line they need; the
    // panel scrolls instead.
    int details = 0;
    const auto labels = window.findChildren<QLabel*>(QStringLiteral("kindDetails"));
    for (const QLabel* label : labels) {
        // Labels on tabs that are not showing may not have been laid out yet, so their heights
        // mean nothing. One that is merely scrolled out of sight still counts as visible.
        if (label->isVisible()) {
            ++details;
            // Wrapped text needs more lines as it gets narrower, so the height is compared with
            // what the label needs at its present width.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        }
    }
    // Guards against an empty pass: with no visible label the loop would check nothing.
    EXPECT_GT(details, 0);
}
