/*
 * Drives a line edit with a filtering drop-down list through simulated keys and clicks, and
 * compares its index, text and list rows with what an in-memory model should give. The fixtures
 * fill the model before building the edit on it, because the edit keeps its copy of the texts
 * until clearCache. They then find the inner line and list by type, so keys go to the inner
 * widgets while results are mostly read from the edit itself. The tests with 600 entries compare
 * against a plain search over all texts, and also check that rows are only found as they are
 * needed.
 */
#include "host/CAutoKeyboardLineEdit.h"
#include "host/ISearchDataModel.h"
#include "tests/support/TestSeed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <random>

using ::testing::ElementsAre;

namespace {

// Searches and shows the same strings, so an entry's number is its position in texts. The list is
// public so that a test can change it behind the edit's back.
class ListModel : public VQ::ISearchDataModel
{
public:
    QStringList texts;
    QStringList searchTexts() const override { return texts; }
    QStringList displayTexts() const override { return texts; }
    // Exact and case-sensitive: the first entry with that text, or -1 if there is none.
    int indexOfText(const QString& text) const override { return texts.indexOf(text); }
};

class AutoKeyboardLineEditTest : public ::testing::Test
{
protected:
    AutoKeyboardLineEditTest()
    {
        // The entries cover non-Latin text, the same word in two spellings of case, and markup
        // that must not be rendered.
        model.texts = QStringList{"全部产品", "Alpha Fund", "Balanced fund", "<b>Bold</b>"};
        edit = new VQ::CAutoKeyboardLineEdit(&model, 3, &window, false);
        window.resize(200, 30);
        window.show();
        // Null if the edit has no such child, which is why the tests assert line before typing
        // into it.
        line = edit->findChild<QLineEdit*>();
    }
    // The body runs before the members are destroyed, so the edit goes while its model and window
    // still exist.
    ~AutoKeyboardLineEditTest() override { delete edit; }

    QList<int> visible() const { return edit->visibleEntries(); }

    ListModel model;
    QWidget window;
    VQ::CAutoKeyboardLineEdit* edit = nullptr;
    QLineEdit* line = nullptr;
};

TEST_F(AutoKeyboardLineEditTest, IndexRules)
{
    // Created after the fixture has built the edit, so signals from the construction are not
    // counted.
    QSignalSpy changed(edit, &VQ::CAutoKeyboardLineEdit::indexChanged);
    EXPECT_EQ(edit->getIndex(), 0) << "a first fill finds entry 0";
    EXPECT_EQ(edit->editType(), 3);

    edit->clear();
    EXPECT_EQ(edit->getIndex(), -1);
    EXPECT_TRUE(edit->getInput().isEmpty());
    // The index went from 0 to -1 here, yet clear is expected to stay silent.
    EXPECT_EQ(changed.count(), 0);

    edit->setIndexAndText(2, "Balanced fund");
    edit->setIndexAndText(2, "Balanced fund");
    EXPECT_EQ(edit->getIndex(), 2);
    EXPECT_EQ(edit->getInput(), "Balanced fund");
    ASSERT_EQ(changed.count(), 1) << "only a change of index is signalled";
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);

    ASSERT_TRUE(line);
    line->clear();
    // Part of "Alpha Fund" is not enough for an index, although it already filters the list. The
    // final "d" completes the text and gives entry 1.
    QTest::keyClicks(line, "Alpha Fun");
    EXPECT_EQ(edit->getIndex(), -1) << "text naming no entry";
    QTest::keyClicks(line, "d");
    EXPECT_EQ(edit->getIndex(), 1) << "text that is exactly an entry's text";
}

TEST_F(AutoKeyboardLineEditTest, TypingFiltersCaseInsensitively)
{
    ASSERT_TRUE(line);
    EXPECT_THAT(visible(), ElementsAre(0, 1, 2, 3));
    QTest::keyClicks(line, "FUND");
    EXPECT_THAT(visible(), ElementsAre(1, 2));
    auto* view = edit->findChild<QListView*>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible()) << "typing opens the list";
    // List rows count matches and not entries: row 1 is the second match, entry 2.
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), "Balanced fund");
    QTest::keyClicks(line, "x");
    EXPECT_TRUE(visible().isEmpty());
}

TEST_F(AutoKeyboardLineEditTest, ArrowKeysAndEnterPickAnEntry)
{
    ASSERT_TRUE(line);
    QSignalSpy changed(edit, &VQ::CAutoKeyboardLineEdit::indexChanged);
    QTest::keyClicks(line, "fund");
    // The list opens on its first row, here entry 1, so one step down reaches entry 2.
    QTest::keyClick(line, Qt::Key_Down);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(edit->getIndex(), 2);
    EXPECT_EQ(edit->getInput(), "Balanced fund");
    ASSERT_FALSE(changed.isEmpty());
    // Typing may signal changes of its own, so only the last one is checked.
    EXPECT_EQ(changed.last().at(0).toInt(), 2);
    EXPECT_FALSE(edit->findChild<QListView*>()->isVisible());
    EXPECT_THAT(visible(), ElementsAre(0, 1, 2, 3)) << "the next opening lists everything";
}

TEST_F(AutoKeyboardLineEditTest, ClickPicksAndCacheIsDroppedOnRequest)
{
    edit->showPopup();
    auto* view = edit->findChild<QListView*>();
    ASSERT_TRUE(view && view->isVisible());
    // visualRect is in viewport coordinates, so the click has to go to the viewport and not to the
    // view.
    const QRect rect = view->visualRect(view->model()->index(3, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(edit->getIndex(), 3);
    EXPECT_EQ(edit->getInput(), "<b>Bold</b>");

    // The model shrinks from four entries to one without notice; only clearCache makes the edit
    // read it again.
    model.texts = QStringList{"only"};
    EXPECT_EQ(visible().size(), 4) << "the edit keeps its copy until asked";
    edit->clearCache();
    EXPECT_THAT(visible(), ElementsAre(0));
}

TEST_F(AutoKeyboardLineEditTest, AutoUpperAndFlags)
{
    ASSERT_TRUE(line);
    edit->setAutoToUpper(true);
    edit->setPullBtnShow(true);
    edit->setItemToolTipShow(true);
    EXPECT_TRUE(edit->isAutoToUpper() && edit->isPullBtnShow() && edit->isItemToolTipShow());
    QTest::keyClicks(line, "alpha");
    EXPECT_EQ(edit->getInput(), "ALPHA");
    // The input is now upper case while the entry is "Alpha Fund", so the filter must still ignore
    // case.
    EXPECT_THAT(visible(), ElementsAre(1));

    edit->setIndexAndText(3, "<b>Bold</b>");
    EXPECT_EQ(line->toolTip(), "<qt>&lt;b&gt;Bold&lt;/b&gt;</qt>") << "tool tips show the text literally";
}

// Many entries, so that a key finds more matches than the list shows.
class ManyEntriesTest : public ::testing::Test
{
protected:
    ManyEntriesTest()
    {
        // Multiples of 3 become "beta", the other 400 entries "Alpha": 3 gives "beta Fund 3", 4
        // gives "Alpha Fund 4". The number makes each text unique, which rowsHeld needs to get
        // from a text back to its entry.
        for (int i = 0; i < 600; ++i) {
            model.texts << QStringLiteral("%1 Fund %2").arg(i % 3 ? "Alpha" : "beta").arg(i);
        }
        edit = new VQ::CAutoKeyboardLineEdit(&model, 0, &window, false);
        window.resize(200, 30);
        window.show();
        line = edit->findChild<QLineEdit*>();
        view = edit->findChild<QListView*>();
    }
    ~ManyEntriesTest() override { delete edit; }

    // The reference result, searched from scratch without any narrowing. Empty input is contained
    // in every text and so gives all 600 entries.
    QList<int> expected(const QString& input) const
    {
        QList<int> entries;
        for (int i = 0; i < model.texts.size(); ++i) {
            if (model.texts.at(i).contains(input, Qt::CaseInsensitive)) {
                entries << i;
            }
        }
        return entries;
    }
    // The rows the list holds now, without asking for more.
    QList<int> rowsHeld() const
    {
        // Reads rowCount and never calls fetchMore, so looking at the list does not make it grow.
        QList<int> entries;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            entries << model.texts.indexOf(view->model()->index(row, 0).data().toString());
        }
        return entries;
    }

    ListModel model;
    QWidget window;
    VQ::CAutoKeyboardLineEdit* edit = nullptr;
    QLineEdit* line = nullptr;
    QListView* view = nullptr;
};

// Keys that extend the input narrow from the previous matches, others start
// over; whatever the order of keys, the matches are those of the input alone,
// in entry order, and the list first holds the leading ones.
TEST_F(ManyEntriesTest, EveryKeyGivesTheMatchesOfItsInput)
{
    ASSERT_TRUE(line && view);
    const quint32 seed = testsupport::seed(20261230);
    SCOPED_TRACE(testsupport::seedNote(seed));
    std::mt19937 random(seed);
    // Characters found in the entries, in mixed case, so that many inputs keep some matches while
    // others run into an empty list.
    const QString keys = QStringLiteral("aBf 1234u5");
    for (int step = 0; step < 400; ++step) {
        // Backspace on an empty line changes nothing, and then the list need not open.
        const QString before = edit->getInput();
        const int action = testsupport::below(random, 10);
        if (action == 0) {
            QTest::keyClick(line, Qt::Key_Backspace);
        } else if (action == 1) {
            edit->setIndexAndText(3, model.texts.at(3)); // a choice empties the filter
        } else if (action == 2) {
            line->selectAll(); // the next key replaces the text
            QTest::keyClicks(line, QString(keys.at(testsupport::below(random, keys.size()))));
        } else {
            QTest::keyClicks(line, QString(keys.at(testsupport::below(random, keys.size()))));
        }
        // A choice shows its text and lists every entry.
        const QString input = action == 1 ? QString() : edit->getInput();
        SCOPED_TRACE("step " + std::to_string(step) + ", input \"" + input.toStdString() + "\"");
        if (action != 1) {
            const QList<int> held = rowsHeld();
            const QList<int> all = expected(input);
            ASSERT_LE(held.size(), all.size());
            // The rows held must be the leading matches without gaps; how many there are is left
            // open.
            ASSERT_EQ(held, all.mid(0, held.size()));
            if (!all.isEmpty() && input != before) {
                ASSERT_TRUE(view->isVisible()) << "typing opens the list";
                ASSERT_FALSE(held.isEmpty()) << "the list shows what it has found";
            }
        }
        // Asked for all now and then only: keys in a row narrow from a list
        // that is only partly searched.
        if (testsupport::below(random, 3) == 0) {
            ASSERT_EQ(edit->visibleEntries(), expected(input));
        }
    }
}

// The list holds the rows it shows; scrolling, the arrow keys and Page Down
// find the rest as they reach them.
TEST_F(ManyEntriesTest, RowsAreFoundAsTheListReachesThem)
{
    ASSERT_TRUE(line && view);
    QTest::keyClicks(line, "alpha");
    const QList<int> all = expected("alpha");
    ASSERT_EQ(all.size(), 400);
    ASSERT_TRUE(view->isVisible());
    EXPECT_LT(view->model()->rowCount(), all.size()) << "rows are made as they are shown";
    // One page is 10 rows, as the Page Down steps below show, and one more row is found beyond it.
    EXPECT_GE(view->model()->rowCount(), 11) << "the rows shown and one more";

    for (int i = 0; i < 150; ++i) {
        QTest::keyClick(line, Qt::Key_Down);
    }
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(line, Qt::Key_PageDown);
    }
    // The list opens on row 0: 150 rows down, then 20 pages of 10.
    ASSERT_EQ(view->currentIndex().row(), 350);
    QTest::keyClick(line, Qt::Key_Return);
    // Row 350 is entry 526, since two of every three entries match. Mixing up rows and entries
    // would fail here.
    EXPECT_EQ(edit->getIndex(), all.at(350));

    line->clear();
    QTest::keyClicks(line, "1");
    const QList<int> ones = expected("1");
    ASSERT_TRUE(view->isVisible());
    // The maximum grows as rows are found, so one jump to the end is not enough. The cap of 1000
    // rounds turns a list that never finishes into a failure instead of a hang.
    for (int round = 0;
         round < 1000 && (view->verticalScrollBar()->value() < view->verticalScrollBar()->maximum() ||
                          view->model()->canFetchMore(QModelIndex()));
         ++round) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        // Lets the view handle its pending events before the row count is read.
        QCoreApplication::processEvents();
        if (view->model()->rowCount() == ones.size()) {
            break;
        }
    }
    EXPECT_EQ(rowsHeld(), ones) << "scrolled to the end, the list holds every match";
}

// The model decides what matches; the edit narrows with the model's own test.
TEST(AutoKeyboardLineEditModel, MatchesAreTheModelsOwn)
{
    // Matches only at the start of a text, unlike a search for the input anywhere, so the results
    // show whose test was used.
    class PrefixModel : public ListModel
    {
    public:
        bool passFilter(int index, const QString& input) const override
        {
            ++asked;
            return texts.value(index).startsWith(input);
        }
        // Counts the entries looked at; mutable because passFilter is const.
        mutable int asked = 0;
    };
    PrefixModel model;
    for (int i = 0; i < 300; ++i) {
        model.texts << QString::number(i);
    }
    QWidget window;
    auto* edit = new VQ::CAutoKeyboardLineEdit(&model, 0, &window, false);
    window.show();
    auto* line = edit->findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    QTest::keyClicks(line, "1");
    // Of the 300 entries 111 start with "1", more than the list needs at once, so the search can
    // stop early.
    EXPECT_LT(model.asked, 300) << "a key looks at entries until the list is full";
    QTest::keyClicks(line, "2");
    // Asks for all matches, so the search is completed here. A substring search would also have
    // returned 112 and 212.
    EXPECT_EQ(edit->visibleEntries(), (QList<int>{12, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129}));
}

} // namespace
