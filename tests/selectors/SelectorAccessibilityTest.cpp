// What a screen reader gets of the selectors: a role it can announce, a name
// for what they choose and the choice as value. That the changes reach a
// screen reader is seen through AT-SPI (tests/xdisplay/screenreader.py):
// without a platform's accessibility Qt sends no events.
#include "tradepanels/selectors/CAccountGroupSelector.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"

#include "host/CAutoKeyboardLineEdit.h"
#include "host/CComboPushButton.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/StandInSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>

namespace {

class SelectorAccessibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tradehost::ProfileLoader::install(testsupport::profileFromJson(R"({
          "accounts": [{"key": "a1", "brokerType": 2}],
          "products": [{"id": 10, "name": "P10", "accounts": ["a1"]}],
          "accountGroups": [{"brokerType": 2, "name": "G-one", "accounts": ["a1"]},
                            {"brokerType": 2, "name": "G-two", "accounts": ["a1"]}]
        })"));
    }
    void TearDown() override { tradehost::ProfileLoader::resetStandIn(); }
};

TEST_F(SelectorAccessibilityTest, GroupSelectorIsAComboBoxNamedForWhatItChooses)
{
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    VQ::CComboPushButton* dropDown = selector.comboButton();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dropDown);
    ASSERT_TRUE(iface);
    // Not a push button named after the group it shows.
    EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8("账户组"));
    EXPECT_EQ(iface->text(QAccessible::Value), QString::fromUtf8("全部账号"));
    EXPECT_EQ(selector.accessibleName(), QString::fromUtf8("账户组"));

    dropDown->setCurrentItem(2);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("G-two"));

    // The menu opens from the interface's action, as from a click.
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

TEST_F(SelectorAccessibilityTest, ProductBoxNamesItsEditDropDownButtonAndList)
{
    ZR::CProductInputSelectWidget box(0, nullptr);
    VQ::CAutoKeyboardLineEdit* edit = box.getAutoKeyboardLineEdit();
    ASSERT_TRUE(edit->focusProxy());
    EXPECT_EQ(edit->focusProxy()->accessibleName(), QString::fromUtf8("产品"));
    EXPECT_EQ(box.accessibleName(), QString::fromUtf8("产品"));
    const QList<QAbstractButton*> buttons = edit->findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QAbstractButton* button : buttons) {
        EXPECT_FALSE(button->accessibleName().isEmpty());
    }
    const QList<QAbstractItemView*> lists = edit->findChildren<QAbstractItemView*>();
    ASSERT_FALSE(lists.isEmpty());
    for (const QAbstractItemView* list : lists) {
        EXPECT_EQ(list->accessibleName(), QString::fromUtf8("产品列表"));
    }
}

} // namespace
