#include "tradepanels/selectors/CProductInputSelectDataModel.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"

#include "host/CAutoKeyboardLineEdit.h"
#include "host/StringConvert.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StandInSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVariantList>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ProductPtr = boost::shared_ptr<nnservice::CProduct>;
using Products = QVector<ProductPtr>;

namespace {

const QString kAll = QStringLiteral("全部产品");

// Five accounts; Alpha (5) and Beta (7) share k2; Beta lists k3 twice.
const char* const kProfile = R"({
  "accounts": [{"key": "k1"}, {"key": "k2"}, {"key": "k3"}, {"key": "k4"}, {"key": "k5"}],
  "products": [
    {"id": 5, "name": "Alpha", "accounts": ["k1", "k2"]},
    {"id": 7, "name": "Beta", "accounts": ["k3", "k2", "k3"]},
    {"id": 9, "name": "Gamma", "accounts": ["k4"]}]
})";

ProductPtr makeProduct(int id, const std::string& name,
                       std::vector<boost::shared_ptr<nnservice::CAccountInfo>> infos = {})
{
    ProductPtr product(new nnservice::CProduct);
    product->m_nProductId = id;
    product->m_strName = name;
    product->m_accountInfos = std::move(infos);
    return product;
}

boost::shared_ptr<nnservice::CAccountInfo> infoWithKey(const std::string& key)
{
    boost::shared_ptr<nnservice::CAccountInfo> info(new nnservice::CAccountInfo);
    info->m_strKey = key;
    return info;
}

std::vector<int> idsOf(const Products& products)
{
    std::vector<int> ids;
    for (const ProductPtr& product : products) {
        ids.push_back(product ? product->m_nProductId : -100);
    }
    return ids;
}

template <class Accounts> std::vector<std::string> keysOf(const Accounts& accounts)
{
    std::vector<std::string> keys;
    for (const auto& account : accounts) {
        keys.push_back(account->getKey());
    }
    return keys;
}

class ProductInputSelectTest : public testsupport::StandInTest
{
protected:
    void SetUp() override
    {
        testsupport::StandInTest::SetUp();
        m_profile = testsupport::profileFromJson(kProfile);
        ASSERT_EQ(m_profile.products.size(), 3);
        testsupport::useProfile(m_profile);
        alpha = m_profile.products.at(0);
        beta = m_profile.products.at(1);
        gamma = m_profile.products.at(2);
    }

    QStringList texts() const { return widget.dataModel()->displayTexts(); }
    VQ::CAutoKeyboardLineEdit* edit() const { return widget.getAutoKeyboardLineEdit(); }

    tradehost::Profile m_profile;
    ProductPtr alpha, beta, gamma;
    ZR::CProductInputSelectWidget widget{3, nullptr};
};

TEST_F(ProductInputSelectTest, ConstructionSetsUpTheEdit)
{
    EXPECT_EQ(widget.objectName(), "CProductInputSelectWidget");
    EXPECT_EQ(widget.tradeType(), nnservice::TRADER_TYPE_STOCK);
    EXPECT_EQ(widget.minimumSizeHint(), QSize(200, 24));
    ASSERT_NE(edit(), nullptr);
    EXPECT_EQ(edit()->parent(), &widget);
    EXPECT_EQ(edit()->editType(), 3);
    EXPECT_TRUE(edit()->isPullBtnShow());
    EXPECT_FALSE(edit()->isNeedCustom());
    EXPECT_FALSE(edit()->isAutoToUpper());
    EXPECT_TRUE(texts().isEmpty()) << "empty until the first refreshData";

    widget.setEditAndArrowSeparation(true);
    widget.setItemToolTipShow(true);
    EXPECT_TRUE(edit()->isEditAndArrowSeparation());
    EXPECT_TRUE(edit()->isItemToolTipShow());
    widget.setEditAndArrowSeparation(false);
    widget.setItemToolTipShow(false);
    EXPECT_FALSE(edit()->isEditAndArrowSeparation());
    EXPECT_FALSE(edit()->isItemToolTipShow());
}

TEST_F(ProductInputSelectTest, RefreshKeepsTheChosenProduct)
{
    widget.setProducts({alpha, beta});
    widget.refreshData();
    ASSERT_EQ(texts(), (QStringList{kAll, "Alpha", "Beta"}));
    EXPECT_EQ(widget.currentIndex(), 0);
    EXPECT_EQ(edit()->getInput(), kAll);

    widget.setCurrentProduct(7);
    ASSERT_EQ(widget.currentIndex(), 2);
    EXPECT_EQ(edit()->getInput(), "Beta");
    widget.refreshData();
    EXPECT_EQ(widget.currentIndex(), 2);
    EXPECT_EQ(edit()->getInput(), "Beta");

    // The choice follows the product when it moves ...
    widget.setProducts({beta, gamma, alpha});
    widget.refreshData();
    EXPECT_EQ(texts(), (QStringList{kAll, "Beta", "Gamma", "Alpha"}));
    EXPECT_EQ(widget.currentIndex(), 1);

    // ... needs both identifier and name to match ...
    widget.setProducts({gamma, makeProduct(7, "Beta renamed")});
    widget.refreshData();
    EXPECT_EQ(widget.currentIndex(), 0);

    // ... and falls back to the first entry when the product is gone.
    widget.setCurrentProduct(9);
    widget.setProducts({alpha});
    widget.refreshData();
    EXPECT_EQ(widget.currentIndex(), 0);
    EXPECT_EQ(edit()->getInput(), kAll);
}

// A refresh of the same products rebuilds nothing, yet must still see
// products changed in place and a changed all-products setting.
TEST_F(ProductInputSelectTest, RefreshSeesChangesMadeInPlace)
{
    widget.setProducts({alpha, beta});
    widget.refreshData();
    widget.setCurrentProduct(7);
    widget.refreshData();
    ASSERT_EQ(widget.currentIndex(), 2);

    beta->m_strName = "Beta two";
    widget.refreshData();
    EXPECT_EQ(texts(), (QStringList{kAll, "Alpha", "Beta two"}));
    EXPECT_EQ(widget.currentIndex(), 0) << "the remembered name no longer matches";

    widget.setTradeType(nnservice::TRADER_TYPE_STOCK, false);
    widget.refreshData();
    EXPECT_EQ(texts(), (QStringList{"Alpha", "Beta two"}));

    beta->m_nProductId = 8;
    widget.refreshData();
    EXPECT_EQ(widget.dataModel()->itemAt(1).toList(), (QVariantList{8, "Beta two"}));
}

// An identifier changed in place is seen whether or not another entry keeps
// its name's bytes, and once that entry no longer does.
TEST_F(ProductInputSelectTest, RefreshSeesIdentifiersChangedInPlaceBesideNamesKeptAsBytes)
{
    const ProductPtr odd = makeProduct(12, "A\x80");
    widget.setProducts({alpha, odd, beta});
    widget.refreshData();
    for (const char* name : {"A\x80", "A"}) {
        SCOPED_TRACE(name);
        odd->m_strName = name;
        widget.refreshData();
        ASSERT_EQ(widget.dataModel()->itemAt(2).toList().size(), odd->m_strName == "A" ? 2 : 3);
        beta->m_nProductId += 10;
        widget.refreshData();
        EXPECT_EQ(widget.dataModel()->itemAt(3).toList(), (QVariantList{beta->m_nProductId, "Beta"}));
        alpha->m_nProductId += 10;
        widget.refreshData();
        EXPECT_EQ(widget.dataModel()->itemAt(1).toList(), (QVariantList{alpha->m_nProductId, "Alpha"}));
    }
}

// Boxes given the same products hold one list (the data views of a user
// each list every product), yet each lists what its own products make now,
// whatever the other box does.
TEST_F(ProductInputSelectTest, BoxesOfTheSameProductsShareOneListYetEachFollowsItsOwn)
{
    widget.setProducts({alpha, beta});
    widget.refreshData();
    {
        ZR::CProductInputSelectWidget other(3, nullptr);
        other.setProducts({alpha});
        other.refreshData();
        other.setCurrentProduct(5);
        other.setProducts({alpha, beta});
        other.refreshData();
        EXPECT_EQ(other.dataModel()->displayTexts(), (QStringList{kAll, "Alpha", "Beta"}));
        EXPECT_TRUE(other.dataModel()->displayTexts().isSharedWith(texts()));
        EXPECT_EQ(other.dataModel()->itemAt(2).toList(), (QVariantList{7, "Beta"}));
        EXPECT_EQ(other.dataModel()->indexOfText("Beta"), 2);
        EXPECT_EQ(other.currentIndex(), 1) << "the choice is kept";
        EXPECT_EQ(other.getAutoKeyboardLineEdit()->getInput(), "Alpha");

        // Renamed in place after the first box listed it: not taken from there.
        beta->m_strName = "Beta two";
        other.setProducts({beta, alpha});
        other.refreshData();
        other.setProducts({alpha, beta});
        other.refreshData();
        EXPECT_EQ(other.dataModel()->displayTexts(), (QStringList{kAll, "Alpha", "Beta two"}));
        EXPECT_EQ(other.dataModel()->indexOfText("Beta"), -1);
        EXPECT_EQ(texts(), (QStringList{kAll, "Alpha", "Beta"})) << "not refreshed yet";

        widget.refreshData();
        EXPECT_EQ(texts(), (QStringList{kAll, "Alpha", "Beta two"}));
        other.setProducts({gamma});
        other.refreshData();
        EXPECT_EQ(other.dataModel()->displayTexts(), (QStringList{kAll, "Gamma"}));
    }
    // The other box gone, this one's list is whole.
    EXPECT_EQ(texts(), (QStringList{kAll, "Alpha", "Beta two"}));
    EXPECT_EQ(widget.dataModel()->indexOfText("Beta two"), 2);
}

// A refresh keeps what stays and builds the rest: after each change the
// entries, their items and the text index are those of a list built anew
// (of equal texts the later entry wins; a text gone is not found).
TEST_F(ProductInputSelectTest, RefreshAfterEachChangeIsAsBuiltAnew)
{
    const ProductPtr delta = makeProduct(11, "Delta");
    const ProductPtr alphaTwin = makeProduct(6, "Alpha");
    const struct
    {
        const char* label;
        Products products;
        bool showAll;
    } steps[] = {
        {"first fill", {alpha, beta, gamma}, true},
        {"last one replaced", {alpha, beta, delta}, true},
        {"one added at the end", {alpha, beta, delta, gamma}, true},
        {"a text repeated", {alpha, beta, alphaTwin}, true},
        {"the repeat gone", {alpha, beta}, true},
        {"one taken from the middle", {alpha, gamma}, true},
        {"without the all entry", {alpha, gamma}, false},
        {"first one replaced", {delta, gamma}, false},
        {"the all entry back", {delta, gamma}, true},
        {"emptied", {}, true},
        {"filled again", {gamma, alpha, beta, delta}, true},
    };
    const QStringList everyText{kAll, "Alpha", "Beta", "Gamma", "Delta"};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        widget.setTradeType(nnservice::TRADER_TYPE_STOCK, step.showAll);
        widget.setProducts(step.products);
        widget.refreshData();

        QStringList expected;
        QList<QVariantList> items;
        if (step.showAll) {
            expected << kAll;
            items << QVariantList{-3, kAll};
        }
        for (const ProductPtr& product : step.products) {
            expected << VQ::sToQs(product->m_strName);
            items << QVariantList{product->m_nProductId, VQ::sToQs(product->m_strName)};
        }
        ASSERT_EQ(texts(), expected);
        ASSERT_EQ(widget.dataModel()->count(), expected.size());
        for (int p = 0; p < items.size(); ++p) {
            EXPECT_EQ(widget.dataModel()->itemAt(p).toList(), items.at(p)) << p;
        }
        for (const QString& text : everyText) {
            EXPECT_EQ(widget.dataModel()->indexOfText(text), expected.lastIndexOf(text))
                << text.toStdString();
        }
    }
}

TEST_F(ProductInputSelectTest, RefreshMatchesNonAsciiNames)
{
    const ProductPtr fund = makeProduct(12, "稳健一号");
    widget.setProducts({alpha, fund});
    widget.refreshData();
    widget.setCurrentProduct(12);
    widget.refreshData();
    EXPECT_EQ(widget.currentIndex(), 2);
    EXPECT_EQ(edit()->getInput(), QStringLiteral("稳健一号"));
}

TEST_F(ProductInputSelectTest, RefreshChoosesTheLaterOfTwoEqualProducts)
{
    widget.setProducts({beta, alpha, makeProduct(7, "Beta")});
    widget.refreshData();
    widget.setCurrentProduct(7); // the first of the two
    ASSERT_EQ(widget.currentIndex(), 1);
    widget.refreshData();
    EXPECT_EQ(widget.currentIndex(), 3);
    EXPECT_EQ(edit()->getInput(), "Beta");
}

// Names in a host code page or cut short are not valid UTF-8: they show as
// U+FFFD, yet the choice is found again by the bytes the host gave, and two
// such names that show alike stay apart.
TEST_F(ProductInputSelectTest, RefreshKeepsAChoiceWhoseNameIsNotValidUtf8)
{
    const struct
    {
        const char* label;
        std::string chosen;
        std::string lookalike; // shows as the same text, other bytes
    } cases[] = {
        {"GBK bytes", "\xce\xc8\xbd\xa1", "\xce\xc8\xbd\xa2"},
        {"cut multi-byte sequence", "\xe7\xa8\xb3\xe5\x81", "\xe7\xa8\xb3\xe5\x82"},
        {"lone continuation byte", "A\x80", "A\x81"},
        {"leading byte order mark",
         "\xef\xbb\xbf"
         "Alpha",
         "Alpha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ProductPtr chosen = makeProduct(12, c.chosen);
        const ProductPtr lookalike = makeProduct(12, c.lookalike);
        ASSERT_EQ(VQ::sToQs(c.chosen), VQ::sToQs(c.lookalike));
        widget.setProducts({alpha, chosen, lookalike});
        widget.refreshData();
        widget.setCurrentProduct(12); // the first of the two
        ASSERT_EQ(widget.currentIndex(), 2);

        widget.refreshData();
        EXPECT_EQ(widget.currentIndex(), 2) << "the same bytes, not the later look-alike";

        // New product objects with the same bytes, moved: still found.
        widget.setProducts({makeProduct(12, c.lookalike), makeProduct(12, c.chosen), alpha});
        widget.refreshData();
        EXPECT_EQ(widget.currentIndex(), 2);
        EXPECT_EQ(edit()->getInput(), VQ::sToQs(c.chosen));

        // The entry keeps the bytes its text cannot give back; a valid name
        // keeps the two values it always had.
        const QVariantList item = widget.dataModel()->itemAt(2).toList();
        ASSERT_EQ(item.size(), 3);
        EXPECT_EQ(item.at(2).toByteArray(), QByteArray::fromStdString(c.chosen));
        EXPECT_EQ(widget.dataModel()->itemAt(3).toList(), (QVariantList{5, "Alpha"}));

        // Bytes changed in place, the text the same: the entry takes the new
        // bytes, and the choice is gone.
        const ProductPtr changed = makeProduct(12, c.chosen);
        widget.setProducts({alpha, changed});
        widget.refreshData();
        ASSERT_EQ(widget.currentIndex(), 2);
        changed->m_strName = c.lookalike;
        widget.refreshData();
        EXPECT_EQ(widget.currentIndex(), 0);
        const QVariantList after = widget.dataModel()->itemAt(2).toList();
        EXPECT_EQ(after.value(2).toByteArray(),
                  after.size() == 3 ? QByteArray::fromStdString(c.lookalike) : QByteArray());
    }
}

TEST_F(ProductInputSelectTest, NullAndNegativeProductsNeverAppear)
{
    // Identifier 0 is a product like any other; -1 is the first one dropped.
    widget.setProducts(
        {ProductPtr(), alpha, makeProduct(-1, "Negative"), makeProduct(0, "Zero"), beta, ProductPtr()});
    widget.refreshData();
    EXPECT_EQ(texts(), (QStringList{kAll, "Alpha", "Zero", "Beta"}));
    EXPECT_EQ(idsOf(widget.getProducts()), (std::vector<int>{5, 0, 7}));
}

TEST_F(ProductInputSelectTest, WithoutTheAllEntryPositionsStartAtZero)
{
    widget.setTradeType(nnservice::TRADER_TYPE_FUTURE, false);
    EXPECT_EQ(widget.tradeType(), nnservice::TRADER_TYPE_FUTURE);
    widget.setProducts({alpha, beta});
    EXPECT_TRUE(texts().isEmpty()) << "setTradeType and setProducts do not rebuild";
    widget.refreshData();
    EXPECT_EQ(texts(), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(idsOf(widget.getProducts()), (std::vector<int>{5}));

    widget.setCurrentProduct(7);
    EXPECT_EQ(widget.currentIndex(), 1);
    EXPECT_EQ(edit()->getInput(), "Beta");
}

TEST_F(ProductInputSelectTest, ResetProductsTakesTheUsersProducts)
{
    widget.resetProducts();
    widget.refreshData();
    EXPECT_EQ(texts(), (QStringList{kAll, "Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(tradehost::HostCallRecord::instance().questions().contains("getAllProducts"));
}

TEST_F(ProductInputSelectTest, ProductsOfTheChosenEntry)
{
    const ProductPtr unknown = makeProduct(42, "Unknown", {infoWithKey("k1")});
    widget.setProducts({alpha, beta, unknown});
    widget.refreshData();
    tradehost::HostCallRecord& record = tradehost::HostCallRecord::instance();

    // The all entry: the widget's own products, without asking the host.
    record.clear();
    const Products all = widget.getProducts();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0), alpha);
    EXPECT_EQ(all.at(2), unknown);
    EXPECT_TRUE(record.questions().filter("getProductByID").isEmpty());
    EXPECT_TRUE(widget.containsProduct(42));

    // One product: as the host returns it.
    widget.setCurrentProduct(7);
    record.clear();
    const Products one = widget.getProducts();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.at(0), beta);
    EXPECT_EQ(record.questions(), (QStringList{"getUserConfig", "getProductByID(7)"}));
    EXPECT_TRUE(widget.containsProduct(7));
    EXPECT_FALSE(widget.containsProduct(5));

    // A product the host does not know: one null element, skipped by the rest.
    widget.setCurrentIndex(3);
    const Products none = widget.getProducts();
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.at(0), nullptr);
    EXPECT_FALSE(widget.containsProduct(42));
    EXPECT_TRUE(widget.getAccounts(0).isEmpty());
    EXPECT_TRUE(widget.getAccountInfos().empty());

    // No entry chosen.
    edit()->clear();
    ASSERT_EQ(widget.currentIndex(), -1);
    EXPECT_TRUE(widget.getProducts().isEmpty());
    EXPECT_FALSE(widget.containsProduct(5));
    EXPECT_TRUE(widget.getAccounts(0).isEmpty());
    EXPECT_TRUE(widget.getAccountInfos().empty());
}

TEST_F(ProductInputSelectTest, OutOfRangeIndexGivesNothing)
{
    widget.setProducts({alpha});
    widget.refreshData();
    widget.setCurrentIndex(5);
    EXPECT_TRUE(widget.getProducts().isEmpty());
    EXPECT_TRUE(widget.getAccounts(1).isEmpty());
}

TEST_F(ProductInputSelectTest, AccountsOfTheChosenProducts)
{
    // Beta lists k3 twice; an account the host cannot resolve is left out.
    beta->m_accountInfos.push_back(infoWithKey("k-gone"));
    beta->m_accountInfos.push_back(boost::shared_ptr<nnservice::CAccountInfo>());
    widget.setProducts({alpha, beta});
    widget.refreshData();

    // All products: k2 is listed by both, so it comes once per product;
    // within one product a repeated key counts once.
    EXPECT_THAT(keysOf(widget.getAccounts(0)), ElementsAre("k1", "k2", "k3", "k2"));
    EXPECT_THAT(keysOf(widget.getAccounts(2)), ElementsAre("k1", "k2", "k3", "k2"));
    EXPECT_TRUE(tradehost::HostCallRecord::instance().questions().contains("getAccountData(k-gone)"));
    // The descriptions are taken as listed, nothing merged (null skipped).
    EXPECT_THAT(keysOf(widget.getAccountInfos()), ElementsAre("k1", "k2", "k3", "k2", "k3", "k-gone"));

    widget.setCurrentProduct(7);
    EXPECT_THAT(keysOf(widget.getAccounts(0)), ElementsAre("k3", "k2"));
    EXPECT_THAT(keysOf(widget.getAccounts(1)), ElementsAre("k3", "k2"));
}

// A repeated key counts once within a product however long its list (short
// lists and long ones are searched differently), in the order listed; a key
// the host cannot resolve is asked once.
TEST_F(ProductInputSelectTest, RepeatsWithinAProductCountOnceInShortAndLongLists)
{
    const std::vector<std::string> pattern = {"k5", "k1", "k-gone", "k5", "k3"};
    for (const int listed : {5, 12, 17, 60}) {
        SCOPED_TRACE(listed);
        std::vector<boost::shared_ptr<nnservice::CAccountInfo>> infos;
        for (int i = 0; i < listed; ++i) {
            infos.push_back(infoWithKey(pattern[i % pattern.size()]));
        }
        const ProductPtr many = makeProduct(30, "Many", infos);
        widget.setProducts({many});
        widget.refreshData();
        widget.setCurrentIndex(0); // all products: the widget's own
        tradehost::HostCallRecord::instance().clear();

        EXPECT_THAT(keysOf(widget.getAccounts(0)), ElementsAre("k5", "k1", "k3"));
        EXPECT_EQ(tradehost::HostCallRecord::instance().questions().count("getAccountData(k-gone)"), 1);
    }
}

TEST_F(ProductInputSelectTest, UnknownProductIdChangesNothing)
{
    widget.setProducts({alpha, beta});
    widget.refreshData();
    widget.setCurrentProduct(5);
    widget.setCurrentProduct(1234);
    EXPECT_EQ(widget.currentIndex(), 1);
    EXPECT_EQ(edit()->getInput(), "Alpha");
}

TEST_F(ProductInputSelectTest, RefreshWithoutAChosenEntryLeavesTheList)
{
    widget.setProducts({alpha, beta});
    widget.refreshData();
    edit()->clear();
    ASSERT_EQ(widget.currentIndex(), -1);

    widget.setProducts({gamma});
    widget.refreshData();
    EXPECT_EQ(texts(), (QStringList{kAll, "Alpha", "Beta"}));
    EXPECT_EQ(widget.currentIndex(), -1);
}

TEST_F(ProductInputSelectTest, ChosenByTheUserThroughTheEdit)
{
    widget.setProducts({alpha, beta, gamma});
    widget.refreshData();
    widget.show();
    QLineEdit* line = edit()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);

    line->clear();
    QTest::keyClicks(line, "bet");
    EXPECT_EQ(edit()->visibleEntries(), QList<int>{2});
    QTest::keyClick(line, Qt::Key_Return);

    EXPECT_EQ(widget.currentIndex(), 2);
    EXPECT_EQ(edit()->getInput(), "Beta");
    EXPECT_EQ(idsOf(widget.getProducts()), (std::vector<int>{7}));
    EXPECT_THAT(keysOf(widget.getAccounts(0)), ElementsAre("k3", "k2"));
}

TEST_F(ProductInputSelectTest, ChosenByTheUserFromTheOpenedList)
{
    widget.setProducts({alpha, beta, gamma});
    widget.refreshData();
    widget.show();
    QToolButton* pull = edit()->findChild<QToolButton*>();
    QListView* list = edit()->findChild<QListView*>();
    ASSERT_NE(pull, nullptr);
    ASSERT_NE(list, nullptr);

    QTest::mouseClick(pull, Qt::LeftButton);
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->model()->rowCount(), 4);
    const QRect gammaRow = list->visualRect(list->model()->index(3, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, gammaRow.center());

    EXPECT_EQ(widget.currentIndex(), 3);
    EXPECT_EQ(edit()->getInput(), "Gamma");
    EXPECT_TRUE(widget.containsProduct(9));
    EXPECT_THAT(keysOf(widget.getAccounts(1)), ElementsAre("k4"));
}

TEST(ProductInputSelectDataModel, IndexesTextsWithTheLaterOfEqualTextsWinning)
{
    ZR::CProductInputSelectDataModel model;
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(model.indexOfText("x"), -1);

    model.reset({"x", "y", "x"}, {QVariantList{1, "x"}, QVariantList{2, "y"}, QVariantList{3, "x"}});
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(model.searchTexts(), (QStringList{"x", "y", "x"}));
    EXPECT_EQ(model.displayTexts(), model.searchTexts());
    EXPECT_EQ(model.indexOfText("x"), 2);
    EXPECT_EQ(model.indexOfText("y"), 1);
    EXPECT_EQ(model.indexOfText("X"), -1);
    EXPECT_EQ(model.textAt(1), "y");
    EXPECT_EQ(model.itemAt(2).toList(), (QVariantList{3, "x"}));
    for (int out : {-1, -2, 3}) {
        EXPECT_TRUE(model.textAt(out).isNull()) << out;
        EXPECT_FALSE(model.itemAt(out).isValid()) << out;
    }
    EXPECT_EQ(model.getTestDataSize(), 3);

    model.clear();
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(model.displayTexts().isEmpty());
    EXPECT_EQ(model.indexOfText("y"), -1);
}

// The widget owns its model; the edit goes first, so nothing reads a freed
// model and nothing leaks (run under valgrind or a sanitizer to see it).
TEST(ProductInputSelectLifetime, DestroyedWithItsParentWhileTheListIsOpen)
{
    tradehost::ProfileLoader::resetStandIn();
    auto* parent = new QWidget;
    auto* widget = new ZR::CProductInputSelectWidget(0, parent);
    QPointer<VQ::CAutoKeyboardLineEdit> edit = widget->getAutoKeyboardLineEdit();
    widget->setProducts({makeProduct(1, "One"), makeProduct(2, "Two")});
    widget->refreshData();
    parent->show();
    edit->showPopup();

    delete parent;
    EXPECT_TRUE(edit.isNull());
}

// A host may move the edit into a toolbar of its own (getAutoKeyboardLineEdit
// hands it out). Whichever goes first, the edit is destroyed once, and never
// after the model it reads.
TEST(ProductInputSelectLifetime, HostToolbarDestroyedFirstTakesTheEditAndTheBoxForgetsIt)
{
    tradehost::ProfileLoader::resetStandIn();
    auto widget = std::make_unique<ZR::CProductInputSelectWidget>(0);
    widget->setProducts({makeProduct(1, "One"), makeProduct(2, "Two")});
    widget->refreshData();
    widget->setCurrentIndex(1);
    auto* toolbar = new QWidget;
    widget->getAutoKeyboardLineEdit()->setParent(toolbar);

    delete toolbar;
    EXPECT_EQ(widget->getAutoKeyboardLineEdit(), nullptr);
    // Without its edit the box has no choice, and every operation is safe.
    EXPECT_EQ(widget->currentIndex(), -1);
    EXPECT_TRUE(widget->getProducts().isEmpty());
    EXPECT_TRUE(widget->getAccounts(1).isEmpty());
    widget->refreshData();
    widget->setCurrentProduct(1);
    widget->setCurrentIndex(0);
    widget->setEditAndArrowSeparation(true);
    widget->setItemToolTipShow(true);
    EXPECT_EQ(widget->dataModel()->count(), 3) << "the list as it was";
    widget.reset(); // must not delete the edit a second time
}

TEST(ProductInputSelectLifetime, BoxDestroyedFirstDeletesTheEditWhileItsModelIsWhole)
{
    tradehost::ProfileLoader::resetStandIn();
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "edit in the host's toolbar" : "edit in the box");
        QWidget toolbar;
        auto* widget = new ZR::CProductInputSelectWidget(0);
        widget->setProducts({makeProduct(1, "One"), makeProduct(2, "Two")});
        widget->refreshData();
        QPointer<VQ::CAutoKeyboardLineEdit> edit = widget->getAutoKeyboardLineEdit();
        if (moved) {
            edit->setParent(&toolbar);
        }
        int modelCountAtEditsEnd = -1;
        QObject::connect(edit, &QObject::destroyed, &toolbar, [&] {
            const ZR::CProductInputSelectDataModel* model = widget->dataModel();
            modelCountAtEditsEnd = model ? model->count() : -2;
        });

        delete widget;
        EXPECT_TRUE(edit.isNull()) << "the edit cannot outlive the model it reads";
        EXPECT_EQ(modelCountAtEditsEnd, 3);
        EXPECT_TRUE(toolbar.children().isEmpty());
    }
}

// A host slot on the edit's report (getAutoKeyboardLineEdit hands the edit
// out) may delete the box, or the widget that holds it, on a choice made
// through the box or picked from the list with the keyboard (run under a
// sanitizer to see it). Not while the user types: Qt's line edit is still
// at work after it reports (docs/selectors.md).
TEST(ProductInputSelectLifetime, SlotDeletingTheBoxOrItsParentOnAChoice)
{
    tradehost::ProfileLoader::resetStandIn();
    const struct
    {
        const char* label;
        void (*choose)(ZR::CProductInputSelectWidget&);
    } triggers[] = {
        {"refreshData",
         [](ZR::CProductInputSelectWidget& box) {
             box.refreshData();
         }},
        {"setCurrentProduct",
         [](ZR::CProductInputSelectWidget& box) {
             box.setCurrentProduct(2);
         }},
        {"setCurrentIndex",
         [](ZR::CProductInputSelectWidget& box) {
             box.setCurrentIndex(1);
         }},
        {"picking from the list",
         [](ZR::CProductInputSelectWidget& box) {
             QLineEdit* line = box.getAutoKeyboardLineEdit()->findChild<QLineEdit*>();
             QTest::keyClick(line, Qt::Key_Down);
             QTest::keyClick(line, Qt::Key_Return);
         }},
    };
    for (const auto& trigger : triggers) {
        for (const bool parentGoes : {false, true}) {
            SCOPED_TRACE(std::string(trigger.label) + (parentGoes ? ", parent deleted" : ", box deleted"));
            auto* parent = new QWidget;
            QPointer<QWidget> guardParent(parent);
            auto* box = new ZR::CProductInputSelectWidget(0, parent);
            QPointer<ZR::CProductInputSelectWidget> guardBox(box);
            box->setProducts({makeProduct(1, "One"), makeProduct(2, "Two")});
            box->refreshData();
            parent->show();
            // A direct connection without a context: the slot runs inside the
            // edit's report, as a host's would.
            QObject::connect(box->getAutoKeyboardLineEdit(), &VQ::CAutoKeyboardLineEdit::indexChanged,
                             [&guardBox, &guardParent, parentGoes] {
                                 if (parentGoes) {
                                     delete guardParent.data();
                                 } else {
                                     delete guardBox.data();
                                 }
                             });
            trigger.choose(*box);
            EXPECT_TRUE(guardBox.isNull());
            EXPECT_EQ(guardParent.isNull(), parentGoes);
            delete guardParent.data();
        }
    }
}

} // namespace
