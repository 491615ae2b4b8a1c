/*
 * Checks a button that offers a list of entries in a menu and reports each change of the current
 * entry through a callback and a signal. The fixture records the callbacks in calls, so a test can
 * tell a real change from a request that had no effect. Choices are made by triggering the menu's
 * actions, which menuEntry looks up after opening the menu. Several tests change the entries
 * between opening and choosing, because the choice must then follow the entry and not its old
 * position.
 */
#include "host/CComboPushButton.h"
#include "host/CMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

class ComboPushButtonTest : public ::testing::Test
{
protected:
    ComboPushButtonTest() : combo("zr_img_combo_btn_small_nonormal", 0, 10, 24, 3, 20)
    {
        combo.setChangeIndexCallback([this](int index, QString text) { calls.emplace_back(index, text); });
        // The three entries differ in what the tests need: a list as data, an ampersand with a
        // separator behind it, and a disabled entry.
        combo.addItem(0, "全部账号", QVariantList{-2, "全部账号"}, false, true, nullptr);
        combo.addItem(1, "R&D", 7, true, true, nullptr);
        combo.addItem(2, "off", 8, false, false, nullptr);
    }

    // The menu entry with that text, after the menu was opened.
    QAction* menuEntry(const QString& text)
    {
        // The menu is looked up only after it was opened. The text is compared as the action holds
        // it, so an ampersand has to be passed doubled, as in "R&&D".
        combo.showPopup();
        auto* menu = combo.findChild<VQ::CMenu*>();
        if (!menu) {
            return nullptr;
        }
        const auto actions = menu->actions();
        for (QAction* action : actions) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    VQ::CComboPushButton combo;
    std::vector<std::pair<int, QString>> calls;
};

TEST_F(ComboPushButtonTest, CallbackRunsOnEveryChangeOnly)
{
    QSignalSpy changed(&combo, &VQ::CComboPushButton::currentItemChanged);
    EXPECT_EQ(combo.currentItem(), -1);
    EXPECT_FALSE(combo.currentVar().isValid());

    combo.setCurrentItem(0);
    combo.setCurrentItem(0); // stays: no call
    combo.setCurrentItem(1);
    combo.setCurrentItem(3);  // out of range: no change
    combo.setCurrentItem(-1); // out of range: no change
    // Five requests, two calls: the repeated 0 and the out-of-range 3 and -1 leave no trace.
    EXPECT_THAT(calls, ElementsAre(Pair(0, QString("全部账号")), Pair(1, QString("R&D"))));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(combo.currentItem(), 1);
    EXPECT_EQ(combo.currentVar(), QVariant(7));
    EXPECT_EQ(combo.currentText(), "R&D");
    EXPECT_EQ(combo.text(), "R&&D") << "shown literally, not as a mnemonic";

    combo.clear();
    EXPECT_EQ(calls.size(), 2u) << "clear does not call back";
    EXPECT_EQ(combo.currentItem(), -1);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_FALSE(combo.currentVar().isValid());
    // With no entries left even 0 is out of range, so nothing is called.
    combo.setCurrentItem(0);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ComboPushButtonTest, ChoosingInTheMenuSetsTheCurrentEntry)
{
    combo.setCurrentItem(0);
    QAction* rd = menuEntry("R&&D");
    ASSERT_TRUE(rd);
    rd->trigger();
    EXPECT_EQ(combo.currentItem(), 1);
    rd->trigger(); // the same entry again: no second call
    EXPECT_THAT(calls, ElementsAre(Pair(0, QString("全部账号")), Pair(1, QString("R&D"))));

    QAction* off = menuEntry("off");
    ASSERT_TRUE(off);
    EXPECT_FALSE(off->isEnabled());
    auto* menu = combo.findChild<VQ::CMenu*>();
    EXPECT_EQ(menu->actions().size(), 4) << "three entries and the separator after the second";
    // Separators are actions too: they shift later entries, so "off" is entry 2 but action 3.
    EXPECT_TRUE(menu->actions().at(2)->isSeparator());
}

TEST_F(ComboPushButtonTest, InsertingKeepsTheCurrentEntryAndRebuildsTheMenu)
{
    combo.setCurrentItem(1);
    combo.addItem(0, "first", 1, false, true, nullptr);
    // An index past the end appends: with four entries present, 99 becomes 4.
    combo.addItem(99, "last", 2, false, true, nullptr);
    EXPECT_EQ(combo.currentItem(), 2);
    EXPECT_EQ(combo.currentText(), "R&D");
    EXPECT_EQ(combo.itemText(0), "first");
    EXPECT_EQ(combo.itemText(4), "last");
    // Only the first choice was reported. The current entry moved from 1 to 2 by the insertion,
    // but it is still the same entry.
    EXPECT_EQ(calls.size(), 1u);

    QAction* last = menuEntry("last");
    ASSERT_TRUE(last);
    last->trigger();
    EXPECT_EQ(combo.currentItem(), 4);
}

// The owner rebuilds the entries while the menu is open (a configuration
// reload); the user's click then picks what the clicked entry showed.
TEST_F(ComboPushButtonTest, ChoiceFromAnOpenMenuGoesByTheCurrentEntries)
{
    combo.clear();
    combo.addItem(0, "G", 1, false, true, nullptr);
    combo.addItem(1, "H", 2, false, true, nullptr);
    combo.setCurrentItem(0);
    // Both actions are taken before the entries are replaced, and stand for a menu the user
    // already has open.
    QAction* h = menuEntry("H");
    QAction* g = menuEntry("G");
    ASSERT_TRUE(h && g);

    const struct
    {
        std::vector<std::pair<QString, int>> reloaded; // text, data
        QAction* clicked;
        int expected;
    } cases[] = {
        {{{"H", 2}, {"G", 1}}, h, 0},           // the same entries, in another order
        {{{"F", 0}, {"G", 1}, {"H", 2}}, h, 2}, // one more in front
        {{{"H", 2}}, g, -1},                    // G is gone: nothing is chosen
        {{{"G", 1}, {"H", 9}}, h, -1},          // H names other data now
    };
    for (const auto& c : cases) {
        combo.clear();
        for (const auto& entry : c.reloaded) {
            // An index of -1 appends, which keeps the order of the table.
            combo.addItem(-1, entry.first, entry.second, false, true, nullptr);
        }
        // Emptied after the reload, so that only the click itself is recorded.
        calls.clear();
        c.clicked->trigger();
        // clear() left no current entry, so -1 means the click chose nothing.
        EXPECT_EQ(combo.currentItem(), c.expected) << c.clicked->text().toStdString();
        if (c.expected >= 0) {
            EXPECT_THAT(calls, ElementsAre(Pair(c.expected, c.clicked->text())));
        } else {
            EXPECT_TRUE(calls.empty());
        }
    }

    // Entries inserted in front keep the clicked one, which moved.
    combo.clear();
    combo.addItem(0, "G", 1, false, true, nullptr);
    combo.addItem(1, "H", 2, false, true, nullptr);
    QAction* fresh = menuEntry("H");
    ASSERT_TRUE(fresh);
    // The entries are now H, G, H. Text and data alone would find the new one at 0, but the
    // clicked one has moved from 1 to 2.
    combo.addItem(0, "H", 2, false, true, nullptr); // a look-alike in front
    fresh->trigger();
    EXPECT_EQ(combo.currentItem(), 2) << "the very entry, not its look-alike";
}

TEST(ComboPushButton, MenuClosesWhenTheButtonIsHidden)
{
    QWidget window;
    // Built inside a window of its own, since the test hides the parent and not the button.
    auto* button = new VQ::CComboPushButton("zr_img_combo_btn_small_nonormal", 0, 10, 24, 3, 20, &window);
    button->addItem(0, "G", 1, false, true, nullptr);
    window.show();
    button->showPopup();
    auto* menu = button->findChild<VQ::CMenu*>();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->isVisible());
    window.hide();
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ComboPushButtonTest, SubmenuChoicesDoNotPickAnEntry)
{
    VQ::CMenu sub;
    QAction* inner = sub.addAction("inner");
    combo.addItem(3, "more", 9, false, true, &sub);
    combo.setCurrentItem(0);
    ASSERT_TRUE(menuEntry("more"));
    // The action belongs to the submenu and is no entry of the button, so the current entry must
    // stay at 0 and not move to "more".
    inner->trigger();
    EXPECT_EQ(combo.currentItem(), 0);
}

} // namespace
