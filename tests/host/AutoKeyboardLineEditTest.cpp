#include "host/CAutoKeyboardLineEdit.h"
#include "host/ISearchDataModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

using ::testing::ElementsAre;

namespace {

class ListModel : public VQ::ISearchDataModel
{
public:
    QStringList texts;
    QStringList searchTexts() const override { return texts; }
    QStringList displayTexts() const override { return texts; }
    int indexOfText(const QString& text) const override { return texts.indexOf(text); }
};

class AutoKeyboardLineEditTest : public ::testing::Test
{
protected:
    AutoKeyboardLineEditTest()
    {
        model.texts = QStringList{"全部产品", "Alpha Fund", "Balanced fund", "<b>Bold</b>"};
        edit = new VQ::CAutoKeyboardLineEdit(&model, 3, &window, false);
        window.resize(200, 30);
        window.show();
        line = edit->findChild<QLineEdit*>();
    }
    ~AutoKeyboardLineEditTest() override { delete edit; }

    QList<int> visible() const { return edit->visibleEntries(); }

    ListModel model;
    QWidget window;
    VQ::CAutoKeyboardLineEdit* edit = nullptr;
    QLineEdit* line = nullptr;
};

TEST_F(AutoKeyboardLineEditTest, IndexRules)
{
    QSignalSpy changed(edit, &VQ::CAutoKeyboardLineEdit::indexChanged);
    EXPECT_EQ(edit->getIndex(), 0) << "a first fill finds entry 0";
    EXPECT_EQ(edit->editType(), 3);

    edit->clear();
    EXPECT_EQ(edit->getIndex(), -1);
    EXPECT_TRUE(edit->getInput().isEmpty());
    EXPECT_EQ(changed.count(), 0);

    edit->setIndexAndText(2, "Balanced fund");
    edit->setIndexAndText(2, "Balanced fund");
    EXPECT_EQ(edit->getIndex(), 2);
    EXPECT_EQ(edit->getInput(), "Balanced fund");
    ASSERT_EQ(changed.count(), 1) << "only a change of index is signalled";
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);

    ASSERT_TRUE(line);
    line->clear();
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
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), "Balanced fund");
    QTest::keyClicks(line, "x");
    EXPECT_TRUE(visible().isEmpty());
}

TEST_F(AutoKeyboardLineEditTest, ArrowKeysAndEnterPickAnEntry)
{
    ASSERT_TRUE(line);
    QSignalSpy changed(edit, &VQ::CAutoKeyboardLineEdit::indexChanged);
    QTest::keyClicks(line, "fund");
    QTest::keyClick(line, Qt::Key_Down);
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(edit->getIndex(), 2);
    EXPECT_EQ(edit->getInput(), "Balanced fund");
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toInt(), 2);
    EXPECT_FALSE(edit->findChild<QListView*>()->isVisible());
    EXPECT_THAT(visible(), ElementsAre(0, 1, 2, 3)) << "the next opening lists everything";
}

TEST_F(AutoKeyboardLineEditTest, ClickPicksAndCacheIsDroppedOnRequest)
{
    edit->showPopup();
    auto* view = edit->findChild<QListView*>();
    ASSERT_TRUE(view && view->isVisible());
    const QRect rect = view->visualRect(view->model()->index(3, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(edit->getIndex(), 3);
    EXPECT_EQ(edit->getInput(), "<b>Bold</b>");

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
    EXPECT_THAT(visible(), ElementsAre(1));

    edit->setIndexAndText(3, "<b>Bold</b>");
    EXPECT_EQ(line->toolTip(), "<qt>&lt;b&gt;Bold&lt;/b&gt;</qt>") << "tool tips show the text literally";
}

} // namespace
