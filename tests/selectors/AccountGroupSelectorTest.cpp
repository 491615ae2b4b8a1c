/*
 * Exercises a drop-down of account groups: how reload() fills it for a trade type, which entry
 * stays chosen, and how a choice is reported as sig_selectGroup followed by sig_selectAccounts. A
 * typical test installs a profile, builds a selector, calls reload() and then reads the
 * drop-down's entries or the arguments caught by signal spies. The installed profile is shared by
 * the whole program, so the fixture resets it around each of its tests. A changed profile shows in
 * the list after it has been installed again and the selector reloaded, in that order.
 */
#include "tradepanels/selectors/CAccountGroupSelector.h"

#include "host/CBaseWidget.h"
#include "host/CComboPushButton.h"
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StandInSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QVariantList>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using AccountList = std::list<boost::shared_ptr<nnservice::CAccountInfo>>;

namespace {

// Both the text and the group name of the first entry, whose broker type is -2. It has to stay
// above kHead and kListCases, which copy it while they are initialised: within one source file
// that happens in order of definition.
const QString kAll = QStringLiteral("全部账号");

using testsupport::profileFromJson;

void installProfile(const char* json)
{
    tradehost::ProfileLoader::install(profileFromJson(json));
}

// One drop-down entry as "text|brokerType|name", the shape of its group key.
std::string entry(const QString& text, int brokerType, const QString& name)
{
    // For example, the account group "Same" of broker type 2 gives "Same|2|Same", while the
    // product group of that name gives "Same|-1|Same".
    return (text + QLatin1Char('|') + QString::number(brokerType) + QLatin1Char('|') + name).toStdString();
}

// Reads the list back through the drop-down's public interface. Each entry carries a two-element
// list, broker type then name, as its data.
std::vector<std::string> entries(const ZR::CAccountGroupSelector& selector)
{
    std::vector<std::string> out;
    const VQ::CComboPushButton* combo = selector.comboButton();
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        // A non-fatal check, since ASSERT_ macros work only in functions returning void. The
        // value() calls below give defaults for a missing element, so a short list fails the test
        // instead of stopping it.
        EXPECT_EQ(data.toList().size(), 2) << "entry " << i;
        out.push_back(
            entry(combo->itemText(i), data.toList().value(0).toInt(), data.toList().value(1).toString()));
    }
    return out;
}

// Keeps order and repeats as they are, which the product group tests rely on. The entries must not
// be null, as each one is dereferenced.
std::vector<std::string> keysOf(const AccountList& accounts)
{
    std::vector<std::string> keys;
    for (const auto& account : accounts) {
        keys.push_back(account->getKey());
    }
    return keys;
}

// The group and the accounts of the last report, checked to come as a pair.
struct Report
{
    // An empty report keeps this 0, which differs from the broker types the tests expect, so a
    // missing signal cannot pass for a report.
    int brokerType = 0;
    QString name;
    std::vector<std::string> keys;
};

// Joins the last recorded arguments of both signals. Equal counts are required first: otherwise
// the last group and the last account list could belong to different choices.
Report lastReport(const QSignalSpy& groups, const QSignalSpy& accounts)
{
    EXPECT_GT(groups.count(), 0);
    EXPECT_EQ(groups.count(), accounts.count());
    // last() must not be called on an empty spy, and the checks above do not leave the function.
    if (groups.isEmpty() || accounts.isEmpty()) {
        return {};
    }
    // If the argument were stored under another type, value() would give an empty list, so tests
    // that expect keys also check the signal's argument type.
    return {groups.last().at(0).toInt(), groups.last().at(1).toString(),
            keysOf(accounts.last().at(0).value<AccountList>())};
}

class AccountGroupSelectorTest : public ::testing::Test
{
protected:
    // Reset on both sides: a test starts without the profile of an earlier one and leaves none
    // behind for tests outside this fixture.
    void SetUp() override { tradehost::ProfileLoader::resetStandIn(); }
    void TearDown() override { tradehost::ProfileLoader::resetStandIn(); }

    // Chooses the entry with that text as the user would, through the drop-down.
    static void choose(ZR::CAccountGroupSelector& selector, const QString& text)
    {
        // Takes the first entry with that text. With kAccountsOfGroups "Fund" therefore means
        // entry 1, not entry 3. Choosing the entry that is already current causes no report.
        VQ::CComboPushButton* combo = selector.comboButton();
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i) == text) {
                combo->setCurrentItem(i);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
};

// Groups of every broker type, one unused broker type (8), an empty group and
// a product group without products.
const char* const kEveryBrokerType = R"({
  "accounts": [{"key": "a1", "brokerType": 2}, {"key": "a2", "brokerType": 1}],
  "products": [{"id": 10, "name": "P10", "accounts": ["a1"]}],
  "productGroups": [
    {"name": "PG-b", "accounts": ["a1"], "products": [10]},
    {"name": "PG-none", "accounts": ["a1"], "products": []},
    {"name": "PG-a", "accounts": ["a1"], "products": [10]}],
  "accountGroups": [
    {"brokerType": 1002, "name": "G1002", "accounts": ["a1"]},
    {"brokerType": 10, "name": "G10", "accounts": ["a1"]},
    {"brokerType": 8, "name": "G8", "accounts": ["a1"]},
    {"brokerType": 7, "name": "G7", "accounts": ["a1"]},
    {"brokerType": 6, "name": "G6", "accounts": ["a1"]},
    {"brokerType": 5, "name": "G5", "accounts": ["a1"]},
    {"brokerType": 4, "name": "G4", "accounts": ["a1"]},
    {"brokerType": 3, "name": "G3", "accounts": ["a1"]},
    {"brokerType": 2, "name": "G2-z", "accounts": ["a1"]},
    {"brokerType": 2, "name": "G2-empty", "accounts": []},
    {"brokerType": 2, "name": "G2-a", "accounts": ["a1"]},
    {"brokerType": 1, "name": "G1", "accounts": ["a2"]}]
})";

// One row of the listing test: a profile, a trade type and the entries expected after the first
// reload, in order.
struct ListCase
{
    const char* label;
    const char* profile;
    nnservice::EKoTraderType tradeType;
    std::vector<std::string> expected;
};

// Names the case in failure messages (and keeps GoogleTest from printing raw bytes).
void PrintTo(const ListCase& listCase, std::ostream* os)
{
    *os << listCase.label;
}

// Adds the parameter to the common fixture, so the listing cases get the same resets.
class AccountGroupSelectorListTest : public AccountGroupSelectorTest,
                                     public ::testing::WithParamInterface<ListCase>
{};

// The entries that come first whatever the trade type: all accounts, then the product groups with
// broker type -1. They keep the profile's order (PG-b before PG-a), and PG-none is left out
// because it has no products.
const std::vector<std::string> kHead = {entry(kAll, -2, kAll), entry("PG-b", -1, "PG-b"),
                                        entry("PG-a", -1, "PG-a")};

// Works on a copy of kHead, which the other cases share.
std::vector<std::string> withHead(std::vector<std::string> tail)
{
    std::vector<std::string> out = kHead;
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Account groups are ordered by the trade type's sequence of broker types, not by the profile:
// G1002 is first in the profile but last under Quick. Within one broker type the profile's order
// holds, so G2-z precedes G2-a. G2-empty is dropped for want of accounts, and G8 appears in no
// case because none of these trade types lists broker type 8.
const ListCase kListCases[] = {
    {"NoGroups", "{}", nnservice::TRADER_TYPE_STOCK, {entry(kAll, -2, kAll)}},
    {"Stock", kEveryBrokerType, nnservice::TRADER_TYPE_STOCK,
     withHead({entry("G2-z", 2, "G2-z"), entry("G2-a", 2, "G2-a")})},
    {"Future", kEveryBrokerType, nnservice::TRADER_TYPE_FUTURE, withHead({entry("G1", 1, "G1")})},
    {"Hkstock", kEveryBrokerType, nnservice::TRADER_TYPE_HKSTOCK, withHead({entry("G7", 7, "G7")})},
    {"NoBrokerType", kEveryBrokerType, nnservice::TRADER_TYPE_NONE, kHead},
    {"Combination", kEveryBrokerType, nnservice::TRADER_TYPE_COMBINATION,
     withHead({entry("G2-z", 2, "G2-z"), entry("G2-a", 2, "G2-a"), entry("G1", 1, "G1"), entry("G3", 3, "G3"),
               entry("G7", 7, "G7")})},
    {"SetC5dff", kEveryBrokerType, nnservice::TRADER_TYPE_SET_C5DFF,
     withHead({entry("G2-z", 2, "G2-z"), entry("G2-a", 2, "G2-a"), entry("G1", 1, "G1"), entry("G5", 5, "G5"),
               entry("G4", 4, "G4"), entry("G3", 3, "G3"), entry("G6", 6, "G6"), entry("G7", 7, "G7"),
               entry("G10", 10, "G10"), entry("G1002", 1002, "G1002")})},
    {"Quick", kEveryBrokerType, nnservice::TRADER_TYPE_QUICK,
     withHead({entry("G2-z", 2, "G2-z"), entry("G2-a", 2, "G2-a"), entry("G1", 1, "G1"), entry("G5", 5, "G5"),
               entry("G4", 4, "G4"), entry("G3", 3, "G3"), entry("G6", 6, "G6"), entry("G7", 7, "G7"),
               entry("G10", 10, "G10"), entry("G1002", 1002, "G1002")})},
};

TEST_P(AccountGroupSelectorListTest, ListsTheGroupsOfTheTradeTypeInOrder)
{
    installProfile(GetParam().profile);
    ZR::CAccountGroupSelector selector(GetParam().tradeType, nullptr);
    EXPECT_EQ(selector.comboButton()->count(), 0) << "empty until the first reload";

    selector.reload();

    EXPECT_THAT(entries(selector), ElementsAreArray(GetParam().expected));
    // Nothing was chosen before, so the first reload settles on the entry for all accounts.
    EXPECT_EQ(selector.comboButton()->currentItem(), 0);
}

INSTANTIATE_TEST_SUITE_P(Profiles, AccountGroupSelectorListTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             // GoogleTest builds the test name from this, so labels must be unique
                             // and made of ASCII letters, digits and underscores.
                             return std::string(info.param.label);
                         });

TEST_F(AccountGroupSelectorTest, TradeTypeTakesEffectAtTheNextReload)
{
    installProfile(kEveryBrokerType);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    EXPECT_EQ(selector.tradeType(), nnservice::TRADER_TYPE_STOCK);
    selector.reload();

    selector.setTradeType(nnservice::TRADER_TYPE_FUTURE);
    EXPECT_EQ(selector.tradeType(), nnservice::TRADER_TYPE_FUTURE);
    // Still the stock list: all accounts, PG-b, PG-a, G2-z and G2-a.
    EXPECT_EQ(selector.comboButton()->count(), 5) << "the list is not rebuilt by setTradeType";

    // Cleared here so that the question found below must come from the second reload and not from
    // the first.
    tradehost::HostCallRecord::instance().clear();
    selector.reload();
    EXPECT_THAT(entries(selector), ElementsAreArray(withHead({entry("G1", 1, "G1")})));
    EXPECT_TRUE(tradehost::HostCallRecord::instance().questions().contains("getBrokerTypeByTraderType(0x2)"));
}

// A product group and an account group share the name "Same".
const char* const kSameNames = R"({
  "accounts": [{"key": "a1", "brokerType": 2}, {"key": "a2", "brokerType": 2}],
  "products": [{"id": 10, "name": "P10", "accounts": ["a1"]}],
  "productGroups": [{"name": "Same", "accounts": ["a1"], "products": [10]}],
  "accountGroups": [
    {"brokerType": 2, "name": "Other", "accounts": ["a2"]},
    {"brokerType": 2, "name": "Same", "accounts": ["a1", "a2"]}]
})";

// Runs through three reloads: the chosen group moves, stays where it is, and disappears while
// another group still bears its name.
TEST_F(AccountGroupSelectorTest, ReloadKeepsTheChoiceOnlyWhenBrokerTypeAndNameMatch)
{
    tradehost::Profile profile = profileFromJson(kSameNames);
    tradehost::ProfileLoader::install(profile);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    ASSERT_THAT(entries(selector), ElementsAre(entry(kAll, -2, kAll), entry("Same", -1, "Same"),
                                               entry("Other", 2, "Other"), entry("Same", 2, "Same")));

    // The account group "Same" stays chosen and is followed when it moves.
    selector.comboButton()->setCurrentItem(3);
    // The outer index is the broker type, the inner one the position in the profile. After the
    // swap the list reads all accounts, Same (-1), Same (2), Other, so the choice has to move from
    // entry 3 to entry 2.
    std::swap(profile.accountGroups[2][0], profile.accountGroups[2][1]);
    tradehost::ProfileLoader::install(profile);
    selector.reload();
    EXPECT_EQ(selector.comboButton()->currentItem(), 2);
    EXPECT_EQ(selector.comboButton()->currentVar().toList(), (QVariantList{2, "Same"}));

    // The product group "Same" stays chosen across a plain reload ...
    selector.comboButton()->setCurrentItem(1);
    // Entries 1 and 2 now both read "Same"; staying on 1 shows that the broker type -1 was
    // compared as well as the name.
    selector.reload();
    EXPECT_EQ(selector.comboButton()->currentItem(), 1);

    // ... and once it has no products it is gone: the account group of the
    // same name is not taken for it.
    profile.productGroups[0].m_products.clear();
    tradehost::ProfileLoader::install(profile);
    // Attached after the earlier choices and reloads, so that the report read below can only be
    // that of the next reload.
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QSignalSpy accounts(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts);
    selector.reload();
    // No entry with broker type -1 and name "Same" is left, so the choice falls back to all
    // accounts.
    EXPECT_EQ(selector.comboButton()->currentItem(), 0);
    const Report report = lastReport(groups, accounts);
    EXPECT_EQ(report.brokerType, -2);
    EXPECT_EQ(report.name, kAll);
    // All accounts are reported as an empty list, not as a list of every account; receivers have
    // to tell this case by the broker type -2.
    EXPECT_TRUE(report.keys.empty());
}

TEST_F(AccountGroupSelectorTest, EveryReloadReportsTheChoiceEvenWhenUnchanged)
{
    installProfile(kSameNames);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    choose(selector, "Other");

    // The spies start after the choice of "Other", whose own report would otherwise be counted
    // too.
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QSignalSpy accounts(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts);
    // The group comes before its accounts in every report.
    std::vector<int> order;
    // Two separate spies cannot show which signal came first, so both slots write to one list: 0
    // for the group, 1 for the accounts.
    QObject::connect(&selector, &ZR::CAccountGroupSelector::sig_selectGroup, [&] { order.push_back(0); });
    QObject::connect(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts, [&] { order.push_back(1); });

    selector.reload();

    // Exactly one report per reload, group first.
    ASSERT_EQ(groups.count(), 1);
    // A second report would mean that filling the drop-down had leaked its own change signals into
    // the selector's reports.
    ASSERT_EQ(accounts.count(), 1);
    EXPECT_EQ(groups.at(0).at(0).toInt(), 2);
    EXPECT_EQ(groups.at(0).at(1).toString(), "Other");
    // "Other" holds a2 alone; the list belongs to the kept choice and not to the first entry.
    EXPECT_THAT(keysOf(accounts.at(0).at(0).value<AccountList>()), ElementsAre("a2"));
    EXPECT_THAT(order, ElementsAre(0, 1));

    // The drop-down drives the reports again once the reload is over.
    choose(selector, kAll);
    // One report from the reload and one from this choice.
    EXPECT_EQ(groups.count(), 2);
    EXPECT_EQ(groups.last().at(0).toInt(), -2);
}

TEST_F(AccountGroupSelectorTest, NoGroupsReportsAllAccountsWithAnEmptyList)
{
    installProfile("{}");
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    // Connected before the first reload, which has to report as well, even though there is no
    // earlier choice to keep.
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QSignalSpy accounts(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts);

    selector.reload();

    const Report report = lastReport(groups, accounts);
    EXPECT_EQ(report.brokerType, -2);
    EXPECT_EQ(report.name, kAll);
    EXPECT_TRUE(report.keys.empty());
}

// Under the stock trade type this lists all accounts, Fund, Other, Fund and Desk as entries 0 to
// 4; the second "Desk" has broker type 1 and stays out. Accounts are deliberately out of key
// order, k4 belongs to product 10 but not to "Fund", and k1 belongs to both of that group's
// products.
const char* const kAccountsOfGroups = R"({
  "accounts": [{"key": "k3", "brokerType": 2}, {"key": "k1", "brokerType": 2},
               {"key": "k2", "brokerType": 2}, {"key": "k4", "brokerType": 2}],
  "products": [
    {"id": 10, "name": "P10", "accounts": ["k1", "k4"]},
    {"id": 11, "name": "P11", "accounts": ["k2", "k1"]},
    {"id": 12, "name": "P12", "accounts": ["k3"]}],
  "productGroups": [
    {"name": "Fund", "accounts": ["k1", "k2"], "products": [10, 11]},
    {"name": "Other", "accounts": ["k3"], "products": [12]},
    {"name": "Fund", "accounts": ["k3"], "products": [12]}],
  "accountGroups": [
    {"brokerType": 2, "name": "Desk", "accounts": ["k3", "k1", "k2"]},
    {"brokerType": 1, "name": "Desk", "accounts": ["k4"]}]
})";

TEST_F(AccountGroupSelectorTest, AccountGroupReportsItsAccountsInKeyOrderSkippingUnknownKeys)
{
    tradehost::Profile profile = profileFromJson(kAccountsOfGroups);
    // A key the user configuration cannot resolve is left out.
    profile.accountGroups[2][0].m_accounts.insert("k0-gone", true);
    // Installed after the insertion, so that the reload below works with the unknown key.
    tradehost::ProfileLoader::install(profile);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QSignalSpy accounts(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts);

    choose(selector, "Desk");

    const Report report = lastReport(groups, accounts);
    EXPECT_EQ(report.brokerType, 2);
    EXPECT_EQ(report.name, "Desk");
    // The profile names them as k3, k1, k2. The unknown k0-gone would sort first, and its absence
    // must not shift or drop the others.
    EXPECT_THAT(report.keys, ElementsAre("k1", "k2", "k3"));
    // Shows that the key was really looked up and then left out, not lost on the way into the
    // profile.
    EXPECT_TRUE(tradehost::HostCallRecord::instance().questions().contains("getAccountData(k0-gone)"));
}

TEST_F(AccountGroupSelectorTest, ProductGroupReportsItsAccountsOncePerProduct)
{
    tradehost::Profile profile = profileFromJson(kAccountsOfGroups);
    // An unknown product of the group is skipped.
    profile.productGroups[0].m_products.insert(99, true);
    tradehost::ProfileLoader::install(profile);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QSignalSpy accounts(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts);

    // Although this picks entry 1, the report covers both groups named "Fund", because the group
    // is identified by broker type and name.
    choose(selector, "Fund");

    const Report report = lastReport(groups, accounts);
    // Product groups have no broker type of their own; -1 marks them.
    EXPECT_EQ(report.brokerType, -1);
    EXPECT_EQ(report.name, "Fund");
    // The first "Fund": product 10 gives k1 (k4 is not in the group), product
    // 11 gives k2 and k1, in each product's own order; the second "Fund" adds
    // k3. Products are taken by id, whatever the order of the group's hash.
    EXPECT_THAT(report.keys, ElementsAre("k1", "k2", "k1", "k3"));
    // Product 99 was asked for like the others, and its failed lookup did not end the walk through
    // the products.
    EXPECT_TRUE(tradehost::HostCallRecord::instance().questions().contains("getProductByID(99)"));
}

// Two product groups of one name are one group key: a reload takes the
// last of them, whichever was chosen.
TEST_F(AccountGroupSelectorTest, ReloadReselectsTheLastOfTwoProductGroupsOfTheSameName)
{
    installProfile(kAccountsOfGroups);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    ASSERT_THAT(entries(selector),
                ElementsAre(entry(kAll, -2, kAll), entry("Fund", -1, "Fund"), entry("Other", -1, "Other"),
                            entry("Fund", -1, "Fund"), entry("Desk", 2, "Desk")));
    // From entry 1 the choice jumps to 3, from entry 3 it stays. Both carry the key (-1, "Fund"),
    // so the reload cannot tell them apart.
    for (const int chosen : {1, 3}) {
        selector.comboButton()->setCurrentItem(chosen);
        selector.reload();
        EXPECT_EQ(selector.comboButton()->currentItem(), 3) << "chosen " << chosen;
    }
}

// Restores Qt's random hash seed when the test ends.
struct FixedHashSeed
{
    // Seed 0 makes the order of Qt's hashes repeatable. The object has to exist before the
    // profile's hashes are built, so the test creates it first.
    FixedHashSeed() { qSetGlobalQHashSeed(0); }
    // -1 makes Qt pick a random seed again.
    ~FixedHashSeed() { qSetGlobalQHashSeed(-1); }
    // Not copyable: the destructor of a copy would change the seed while the test still depends on
    // it.
    FixedHashSeed(const FixedHashSeed&) = delete;
    FixedHashSeed& operator=(const FixedHashSeed&) = delete;
};

// A product group holds its products in a hash. With a fixed seed and ids
// that the hash cannot give back in id order (checked below), a selector that
// took the products in hash order fails here on every run.
TEST_F(AccountGroupSelectorTest, ProductGroupTakesItsProductsInIdOrder)
{
    const FixedHashSeed seed;
    // Ids must be distinct: the comma logic below recognises the first element by its value, and
    // each id names its own account.
    const std::vector<int> ids = {2000000011, 7, 1000003, 64, 1, 300, 65, 2, 129, 4099, 33, 16};
    std::string json = R"({"accounts": [)";
    std::string products;
    std::string groupProducts;
    std::string groupAccounts;
    for (const int id : ids) {
        // One account per product, so the reported keys spell out the order in which products were
        // taken: id 7 gives k7.
        const std::string key = "k" + std::to_string(id);
        const std::string comma = id == ids.front() ? "" : ", ";
        json += comma + R"({"key": ")" + key + R"(", "brokerType": 2})";
        // The name is the same for all products, so it cannot serve as the order the test
        // observes.
        products +=
            comma + R"({"id": )" + std::to_string(id) + R"(, "name": "P", "accounts": [")" + key + R"("]})";
        groupProducts += comma + std::to_string(id);
        groupAccounts += comma + ("\"" + key + "\"");
    }
    json += "], \"products\": [" + products + "], \"productGroups\": [{\"name\": \"Fund\", \"accounts\": [" +
            groupAccounts + "], \"products\": [" + groupProducts + "]}]}";
    const tradehost::Profile profile = profileFromJson(json.c_str());
    // Guards the first() call below, which needs a non-empty list.
    ASSERT_EQ(profile.productGroups.size(), 1);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    const QList<int> hashOrder = profile.productGroups.first().m_products.keys();
    // Checks the test's own data: if the hash happened to give sorted ids, a selector using hash
    // order would pass unnoticed.
    ASSERT_NE(std::vector<int>(hashOrder.begin(), hashOrder.end()), sorted)
        << "the data no longer tells id order from hash order";
    tradehost::ProfileLoader::install(profile);

    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QSignalSpy accounts(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts);
    choose(selector, "Fund");

    std::vector<std::string> expected;
    // The order is numeric: k1, k2, k7, k16 and so on. Sorted as text, k1000003 would follow k1,
    // so the expectation also rules out ordering by account key.
    for (const int id : sorted) {
        expected.push_back("k" + std::to_string(id));
    }
    EXPECT_EQ(lastReport(groups, accounts).keys, expected);
}

// What the host saw, in order: "group:<name>" and "accounts:<keys>".
class ReportLog
{
public:
    // Has to be built before a test connects its own interfering slot. Qt calls slots in order of
    // connection, so the outer group is logged before the nested report it triggers.
    explicit ReportLog(ZR::CAccountGroupSelector& selector)
    {
        QObject::connect(
            &selector, &ZR::CAccountGroupSelector::sig_selectGroup, &m_context,
            [this](int, const QString& name) { m_log.push_back("group:" + name.toStdString()); });
        QObject::connect(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts, &m_context,
                         [this](const AccountList& list) {
                             std::string text = "accounts:";
                             for (const std::string& key : keysOf(list)) {
                                 // The space follows every key, so two accounts read "accounts:k1
                                 // k2 " with a trailing space, and an empty list reads just
                                 // "accounts:".
                                 text += key + ' ';
                             }
                             m_log.push_back(text);
                         });
    }
    const std::vector<std::string>& log() const { return m_log; }

private:
    QObject m_context; // ends the connections with the log
    std::vector<std::string> m_log;
};

// A slot of the group report that chooses anew (reset) or reloads a changed
// configuration: its own report comes in full, group then accounts, and the
// report it interrupted sends no accounts after it.
TEST_F(AccountGroupSelectorTest, ReentrantSlotLeavesTheLastReportCurrent)
{
    // Kept as a local variable because the second half changes it inside a slot and installs it
    // again.
    tradehost::Profile profile = profileFromJson(kAccountsOfGroups);
    tradehost::ProfileLoader::install(profile);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();

    {
        ReportLog reports(selector);
        bool once = true;
        QObject::connect(&selector, &ZR::CAccountGroupSelector::sig_selectGroup, &selector,
                         [&](int, QString name) {
                             // std::exchange returns the old value and stores false, so the slot
                             // acts once; the name check comes first so that another group does
                             // not use up that one time.
                             if (name == "Desk" && std::exchange(once, false)) {
                                 selector.reset();
                             }
                         });
        choose(selector, "Desk");
        // "Desk" is announced, the slot resets to entry 0, and the nested report runs to its end.
        // The accounts of "Desk" are then withheld, since they would overwrite the newer choice
        // for the receiver.
        EXPECT_THAT(reports.log(), ElementsAre("group:Desk", "group:" + kAll.toStdString(), "accounts:"));
        EXPECT_EQ(selector.comboButton()->currentItem(), 0);
        // The slot refers to the local variable once, so it has to be disconnected before this
        // block ends. The null method removes the connections of this signal that have the
        // selector as receiver.
        QObject::disconnect(&selector, &ZR::CAccountGroupSelector::sig_selectGroup, &selector, nullptr);
    }

    // "Desk" loses k3 while it is being reported.
    choose(selector, "Desk");
    // Created after "Desk" has been chosen, so that its log starts with the reload below.
    ReportLog reports(selector);
    bool once = true;
    QObject::connect(&selector, &ZR::CAccountGroupSelector::sig_selectGroup, &selector, [&](int, QString) {
        // Cleared before the nested reload, which emits this same signal; otherwise the slot would
        // call itself without end.
        if (std::exchange(once, false)) {
            profile.accountGroups[2][0].m_accounts.remove("k3");
            tradehost::ProfileLoader::install(profile);
            selector.reload();
        }
    });
    selector.reload();
    // The inner reload logs the second group and the accounts without k3. The outer one sends no
    // list afterwards, neither the old k1 k2 k3 nor a repeat.
    EXPECT_THAT(reports.log(), ElementsAre("group:Desk", "group:Desk", "accounts:k1 k2 "));
}

// A host closing the panel on a choice: a slot of either report deletes the
// selector, or the widget that holds it, whether the choice came from
// reload(), from the drop-down or from its menu (run under a sanitizer to
// see it). No report follows the deletion.
TEST_F(AccountGroupSelectorTest, SlotDeletingTheSelectorOrItsParent)
{
    installProfile(kAccountsOfGroups);
    // The four ways to cause a report. Apart from reload(), which reports even an unchanged
    // choice, each moves to an entry other than the 2 chosen beforehand, since choosing the
    // current entry reports nothing.
    const struct
    {
        const char* label;
        void (*choose)(ZR::CAccountGroupSelector&);
    } triggers[] = {
        {"reload",
         [](ZR::CAccountGroupSelector& s) {
             s.reload();
         }},
        {"reset",
         [](ZR::CAccountGroupSelector& s) {
             s.reset();
         }},
        {"the drop-down",
         [](ZR::CAccountGroupSelector& s) {
             s.comboButton()->setCurrentItem(3);
         }},
        {"its menu",
         [](ZR::CAccountGroupSelector& s) {
             s.comboButton()->showPopup();
             // Searched for after showPopup(), because the menu need not exist until the list has
             // been opened.
             QMenu* menu = s.comboButton()->findChild<QMenu*>();
             // Leaves this lambda only; the count of reports checked further down then fails as
             // well.
             ASSERT_NE(menu, nullptr);
             // Action 4 is "Desk", as the menu's actions follow the order of the entries.
             menu->actions().at(4)->trigger();
         }},
    };
    for (const auto& trigger : triggers) {
        // Four triggers, two signals and two objects to delete make sixteen runs.
        for (const bool fromAccounts : {false, true}) {
            for (const bool parentGoes : {false, true}) {
                SCOPED_TRACE(std::string(trigger.label) +
                             (fromAccounts ? ", accounts slot" : ", group slot") +
                             (parentGoes ? ", parent deleted" : ", selector deleted"));
                // On the heap because a slot may delete it. The selector is its child and goes
                // with it.
                auto* parent = new QWidget;
                // A QPointer turns null when its object is destroyed, which lets the checks below
                // ask what is gone without touching freed memory.
                QPointer<QWidget> guardParent(parent);
                auto* selector = new ZR::CAccountGroupSelector(nnservice::TRADER_TYPE_STOCK, parent);
                QPointer<ZR::CAccountGroupSelector> guardSelector(selector);
                // Done before the deleting slot is connected, so that preparing the list and the
                // choice does not set it off.
                selector->reload();
                selector->comboButton()->setCurrentItem(2);
                parent->show();
                int reports = 0;
                // Deletes the sender, directly or through its parent, while its signal is still
                // being emitted. On return neither the selector nor the drop-down may touch its
                // members.
                auto deleteOne = [&guardSelector, &guardParent, &reports, parentGoes] {
                    ++reports;
                    if (parentGoes) {
                        delete guardParent.data();
                    } else {
                        delete guardSelector.data();
                    }
                };
                if (fromAccounts) {
                    // The group has already gone out at this point, so just the return from the
                    // second signal is tested.
                    QObject::connect(selector, &ZR::CAccountGroupSelector::sig_selectAccounts, deleteOne);
                } else {
                    QObject::connect(selector, &ZR::CAccountGroupSelector::sig_selectGroup, deleteOne);
                    // After a deletion in the group slot the second half of the report must not
                    // follow.
                    QObject::connect(selector, &ZR::CAccountGroupSelector::sig_selectAccounts,
                                     [] { ADD_FAILURE() << "accounts reported by a deleted selector"; });
                }
                trigger.choose(*selector);
                // One call means that the trigger did cause a report and that it came once.
                EXPECT_EQ(reports, 1);
                EXPECT_TRUE(guardSelector.isNull());
                // Deleting the selector leaves the parent alive, while deleting the parent takes
                // the selector along.
                EXPECT_EQ(guardParent.isNull(), parentGoes);
                // Cleans up when only the selector was deleted; otherwise the pointer is null and
                // delete does nothing.
                delete guardParent.data();
            }
        }
    }
}

// The drop-down is handed out: a slot on its own signal may delete it while
// the selector fills it. The selector then lists and reports nothing.
TEST_F(AccountGroupSelectorTest, SlotDeletingTheDropDown)
{
    installProfile(kAccountsOfGroups);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QPointer<VQ::CComboPushButton> combo = selector.comboButton();
    // Filling the drop-down changes its current entry, so this slot runs in the middle of
    // reload().
    QObject::connect(combo.data(), &VQ::CComboPushButton::currentItemChanged,
                     [&combo] { delete combo.data(); });

    selector.reload();
    EXPECT_TRUE(combo.isNull());
    // The accessor gives null from then on instead of an address that is no longer valid.
    EXPECT_EQ(selector.comboButton(), nullptr);
    EXPECT_EQ(groups.count(), 0);
    // Later calls have to cope with the missing drop-down: each returns without a report.
    selector.reload();
    selector.reset();
    selector.resize(200, 30);
    EXPECT_EQ(groups.count(), 0);
}

// reset() makes no report of its own; it moves the drop-down to entry 0 and the resulting change
// is what gets reported.
TEST_F(AccountGroupSelectorTest, ResetChoosesAllAccountsThroughTheDropDown)
{
    installProfile(kAccountsOfGroups);
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    selector.reload();
    choose(selector, "Desk");
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    QSignalSpy accounts(&selector, &ZR::CAccountGroupSelector::sig_selectAccounts);

    selector.reset();

    EXPECT_EQ(selector.comboButton()->currentItem(), 0);
    // Checked before lastReport(), which would accept any equal number of group and account
    // signals.
    ASSERT_EQ(groups.count(), 1);
    const Report report = lastReport(groups, accounts);
    EXPECT_EQ(report.brokerType, -2);
    EXPECT_EQ(report.name, kAll);
    EXPECT_TRUE(report.keys.empty());

    // Already on entry 0: the drop-down does not report, so neither does the selector.
    selector.reset();
    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(accounts.count(), 1);
}

// The event type is 5 and the third argument is 0; this combination alone among those tried here
// is answered by the selector itself.
TEST_F(AccountGroupSelectorTest, EventFiveWithoutThirdArgumentIsConsumedBeforeTheBase)
{
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    // Serves as the reference: its return value shows what the base answers for the same
    // arguments.
    VQ::CBaseWidget plain(QString(), false, nullptr);
    // Calling through the base reference reaches the selector's handling by virtual dispatch
    // alone.
    VQ::CBaseWidget& asBase = selector;
    tradehost::HostCallRecord& record = tradehost::HostCallRecord::instance();

    record.clear();
    EXPECT_TRUE(asBase.handleEvent(5, 1, 0, "t", nullptr));
    // The base records every event it is given here, so an empty record shows that it was not
    // called.
    EXPECT_TRUE(record.questions().isEmpty()) << record.questions().join(' ').toStdString();

    const struct
    {
        // The first two rows keep type 5 and change the third argument to 2 and -1; the last keeps
        // the 0 but has type 6. Both conditions are thus needed for the selector to take the
        // event.
        int type, arg1, arg2;
    } passed[] = {{5, 1, 2}, {5, 0, -1}, {6, 1, 0}};
    for (const auto& event : passed) {
        record.clear();
        const bool base = plain.handleEvent(event.type, event.arg1, event.arg2, "t", nullptr);
        // Removes the entry left by the plain widget, so that the comparison sees the selector's
        // call alone.
        record.clear();
        EXPECT_EQ(asBase.handleEvent(event.type, event.arg1, event.arg2, "t", nullptr), base);
        // The arguments arrive unchanged and once, for example as "handleEvent(5,1,2,t)".
        EXPECT_EQ(
            record.questions(),
            QStringList{
                QStringLiteral("handleEvent(%1,%2,%3,t)").arg(event.type).arg(event.arg1).arg(event.arg2)});
    }
}

TEST_F(AccountGroupSelectorTest, DropDownFillsTheSelector)
{
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    EXPECT_EQ(selector.comboButton()->parent(), &selector);
    // The sizes already agree before the widget is first shown.
    EXPECT_EQ(selector.comboButton()->geometry(), QRect(QPoint(0, 0), selector.size()));

    // Qt holds back the resize event of a hidden widget until it is shown, so the selector has to
    // be visible for the steps below.
    selector.show();
    selector.resize(310, 28);
    EXPECT_EQ(selector.comboButton()->geometry(), QRect(0, 0, 310, 28));
    selector.resize(120, 40);
    EXPECT_EQ(selector.comboButton()->geometry(), QRect(0, 0, 120, 40));
}

// The list keeps its menu from one opening to the next and brings it up to
// date after each reload: it shows the entries of the last reload, and a
// click reports the group it shows, whether the list grew, shrank a little,
// shrank to a few or had a group renamed.
TEST_F(AccountGroupSelectorTest, OpenListShowsAndChoosesTheEntriesOfTheLastReload)
{
    // Each group gets the account k1 because a group without accounts would not be listed.
    const auto profileOf = [](const std::vector<const char*>& names) {
        std::string json = R"({"accounts": [{"key": "k1", "brokerType": 2}], "accountGroups": [)";
        for (std::size_t i = 0; i < names.size(); ++i) {
            json += std::string(i ? "," : "") + R"({"brokerType": 2, "name": ")" + names[i] +
                    R"(", "accounts": ["k1"]})";
        }
        return json + "]}";
    };
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK);
    QSignalSpy groups(&selector, &ZR::CAccountGroupSelector::sig_selectGroup);
    // Six names grow to eight, return to six with "C" renamed, shrink to one and grow to three. In
    // each round the last entry differs from the one the reload kept, so the click is a real
    // change: after "B" the fifth list keeps "B" and the click goes to "D".
    const std::vector<std::vector<const char*>> reloads = {{"A", "B", "C", "D", "E", "F"},
                                                           {"A", "B", "C", "D", "E", "F", "G", "H"},
                                                           {"A", "B", "X&Y", "D", "E", "F"},
                                                           {"B"},
                                                           {"B", "C", "D"}};
    for (const auto& names : reloads) {
        SCOPED_TRACE(names.size());
        installProfile(profileOf(names).c_str());
        selector.reload();
        selector.comboButton()->showPopup();
        // Fetched anew in every round and after the popup is shown, when the menu has been brought
        // up to date.
        const QMenu* menu = selector.comboButton()->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        QStringList shown;
        const auto actions = menu->actions();
        for (const QAction* action : actions) {
            shown << action->text();
        }
        QStringList expected{kAll};
        for (const char* name : names) {
            // In the text of a Qt action a single ampersand marks a shortcut letter, so "X&Y" has
            // to appear as "X&&Y" to be shown as written.
            expected << QString::fromUtf8(name).replace(QLatin1Char('&'), QLatin1String("&&"));
        }
        EXPECT_EQ(shown, expected);
        menu->actions().constLast()->trigger();
        // Had the menu kept an action of an earlier, longer list, the click would report another
        // group than the one displayed.
        EXPECT_EQ(groups.last().at(1).toString(), QString::fromUtf8(names.back()));
    }
}

TEST(AccountGroupSelectorMetaObject, HasExactlyTheTwoSignalsInOrderAndNoSlots)
{
    const QMetaObject& meta = ZR::CAccountGroupSelector::staticMetaObject;
    EXPECT_EQ(meta.superClass(), &VQ::CBaseWidget::staticMetaObject);
    // methodOffset() skips the inherited methods, so the difference counts the class's own: two
    // signals leave no room for slots.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 2);
    const QMetaMethod first = meta.method(meta.methodOffset());
    const QMetaMethod second = meta.method(meta.methodOffset() + 1);
    EXPECT_EQ(first.methodSignature().toStdString(), "sig_selectGroup(int,QString)");
    EXPECT_EQ(first.methodType(), QMetaMethod::Signal);
    // Normalised on this side as well, because Qt may spell the nested template type differently
    // from the source text.
    EXPECT_EQ(second.methodSignature(),
              QMetaObject::normalizedSignature(
                  "sig_selectAccounts(std::list<boost::shared_ptr<nnservice::CAccountInfo>>)"));
    EXPECT_EQ(second.methodType(), QMetaMethod::Signal);

    // Once a selector exists the account list can be recorded and queued.
    ZR::CAccountGroupSelector selector(nnservice::TRADER_TYPE_STOCK, nullptr);
    // Qt resolves the parameter type when asked, so the selector has to be built before this line;
    // it serves no other purpose here.
    EXPECT_NE(second.parameterType(0), static_cast<int>(QMetaType::UnknownType));
}

} // namespace
