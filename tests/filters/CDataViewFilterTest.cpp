#include "tradepanels/filters/CDataViewFilter.h"

#include "AccountFixture.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using filterstest::AccountPtr;
using filterstest::makeAccount;
using filterstest::sameAccount;
using List = ZR::CDataViewFilter::AccountInfoList;

namespace {

struct CDataViewFilterAccounts : ::testing::Test
{
    AccountPtr a = makeAccount(1, 1, "8888", 1, "100");
    AccountPtr b = makeAccount(1, 1, "8888", 1, "200");
    AccountPtr c = makeAccount(2, 1, "8888", 1, "100");
    ZR::CDataViewFilter filter;
};

} // namespace

TEST_F(CDataViewFilterAccounts, StartsWithEverythingAllowed)
{
    EXPECT_EQ(filter.getFilter(), ZR::DVF_ALL);
    EXPECT_FALSE(filter.getAccountFilter());
    filter.setFilter(ZR::DVF_HK_CONNECT);
    EXPECT_EQ(filter.getFilter(), ZR::DVF_HK_CONNECT);
}

TEST_F(CDataViewFilterAccounts, EmptyListDropsTheFilterOnlyWhenThereIsOne)
{
    EXPECT_FALSE(filter.setAccountInfos({}));
    EXPECT_FALSE(filter.getAccountFilter());

    ASSERT_TRUE(filter.setAccountInfos({a}));
    const auto held = filter.getAccountFilter();
    EXPECT_TRUE(filter.setAccountInfos({}));
    EXPECT_FALSE(filter.getAccountFilter());
    EXPECT_FALSE(filter.setAccountInfos({}));
    ASSERT_TRUE(held); // a holder keeps its snapshot
    EXPECT_EQ(*held, ZR::CAccountInfoFilter{a});
}

TEST_F(CDataViewFilterAccounts, SameAccountsAgainAreNoChange)
{
    ASSERT_TRUE(filter.setAccountInfos({a, b}));
    const auto installed = filter.getAccountFilter();

    // Another order, other objects of the same accounts, a duplicate.
    EXPECT_FALSE(filter.setAccountInfos({sameAccount(b), a, sameAccount(a)}));
    EXPECT_EQ(filter.getAccountFilter(), installed); // kept, not reinstalled
}

TEST_F(CDataViewFilterAccounts, DuplicatesCollapseToOneAccount)
{
    EXPECT_TRUE(filter.setAccountInfos({a, a, sameAccount(a)}));
    ASSERT_TRUE(filter.getAccountFilter());
    EXPECT_EQ(filter.getAccountFilter()->size(), 1u);
}

TEST_F(CDataViewFilterAccounts, ChangeInstallsANewFilterAndLeavesTheOldOneIntact)
{
    ASSERT_TRUE(filter.setAccountInfos({a, b}));
    const auto before = filter.getAccountFilter();

    for (const List& next : {List{a}, List{a, b, c}, List{c, b}}) {
        const auto old = filter.getAccountFilter();
        // A copy on purpose: what the old filter held before the change.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const ZR::CAccountInfoFilter oldContents = *old;
        EXPECT_TRUE(filter.setAccountInfos(next));
        const auto now = filter.getAccountFilter();
        ASSERT_TRUE(now);
        EXPECT_NE(now, old);
        EXPECT_EQ(*now, ZR::CAccountInfoFilter(next.begin(), next.end()));
        EXPECT_EQ(*old, oldContents);
    }
    EXPECT_EQ(*before, (ZR::CAccountInfoFilter{a, b}));
}

TEST_F(CDataViewFilterAccounts, ClearDropsTheFilter)
{
    ASSERT_TRUE(filter.setAccountInfos({a}));
    filter.clearAccountFilter();
    EXPECT_FALSE(filter.getAccountFilter());
    filter.clearAccountFilter();
    EXPECT_TRUE(filter.setAccountInfos({a}));
}

TEST(CDataViewFilterStatics, CategoriesPerTradeType)
{
    const std::vector<int> hk{24, 8, 16};
    const std::vector<int> quick{2147483647, 5, 1, 4, 24, 8, 16, 34, 2, 32};
    const struct
    {
        int tradeType;
        std::vector<int> expected;
    } cases[] = {
        {0x80, hk}, {0x4000, hk}, {0x1000000, quick}, {0x0, {}},     {0x1, {}},
        {0x2, {}},  {0x8, {}},    {0x400, {}},        {0xc5dff, {}}, {0x1004000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tradeType);
        EXPECT_EQ(ZR::CDataViewFilter::getDataViewFilters(static_cast<nnservice::EKoTraderType>(c.tradeType)),
                  c.expected);
    }
}

TEST(CDataViewFilterStatics, Captions)
{
    const struct
    {
        int filter;
        const char* caption;
    } cases[] = {
        {1, "股票"},
        {2, "期货"},
        {4, "信用"},
        {5, "股票/信用"},
        {8, "沪港通"},
        {16, "深港通"},
        {24, "沪港通/深港通"},
        {32, "期货期权"},
        {34, "期货/期权"},
        {64, "股票期权"},
        {0x7FFFFFFF, "全部"},
        {3, ""},
        {0, ""},
        {-1, ""},
        {128, ""},
        {0x7FFFFFFE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const QString text = ZR::CDataViewFilter::getTextForFilter(c.filter);
        EXPECT_EQ(text.toUtf8(), QByteArray(c.caption));
    }
}

TEST(CDataViewFilterStatics, FromFutureFilter)
{
    const struct
    {
        int futureFilter;
        ZR::EDataViewFilter expected;
    } cases[] = {
        {0, ZR::DVF_FUTURE_ALL}, {1, ZR::DVF_FUTURE}, {2, ZR::DVF_FUTURE_OPTION},
        {3, ZR::DVF_ALL},        {7, ZR::DVF_ALL},    {-1, ZR::DVF_ALL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.futureFilter);
        EXPECT_EQ(ZR::CDataViewFilter::fromFutureFilter(static_cast<ZR::EFutureFilter>(c.futureFilter)),
                  c.expected);
    }
}

// The filter sorts compact encodings of the identities rather than the
// records: it must keep the order, the duplicates and the kept object of a
// std::set built from the list. Fields are drawn from small pools so that
// lists share prefixes, zero bytes, negative numbers and equal identities.
TEST(CDataViewFilterOrder, MatchesAStdSetOfTheSameList)
{
    const std::uint32_t seed = 20240611u;
    std::mt19937 random(seed);
    const std::vector<std::string> texts = {"",
                                            "8",
                                            "88",
                                            "8\xff",
                                            std::string("8\0", 2),
                                            std::string("8\0\0", 3),
                                            "80",
                                            "\x7f",
                                            "\x80",
                                            "88888888888888888888"};
    const std::vector<int> numbers = {std::numeric_limits<int>::min(), -1, 0, 1, 255, 256, 65536,
                                      std::numeric_limits<int>::max()};
    const auto pick = [&random](const auto& pool) {
        return pool[random() % pool.size()];
    };
    ZR::CDataViewFilter filter;
    List previous;
    for (int round = 0; round < 300; ++round) {
        List list;
        const int size = static_cast<int>(random() % 40);
        // The accounts of one broker share their first fields: the keys
        // differ only late, or not before one of them ends.
        const bool oneBroker = round % 3 == 1;
        for (int i = 0; i < size; ++i) {
            if (random() % 10 == 0) {
                list.push_back(AccountPtr()); // null records count as one account
            } else if (!list.empty() && random() % 5 == 0) {
                const AccountPtr& last = list.back();
                list.push_back(random() % 2 || !last ? list.front() : sameAccount(last));
            } else if (oneBroker) {
                list.push_back(makeAccount(1, 7, "8888", 1, pick(texts), pick(texts)));
            } else {
                list.push_back(makeAccount(pick(numbers) % 4, pick(numbers), pick(texts), pick(numbers),
                                           pick(texts), pick(texts)));
            }
        }
        if (round % 7 == 3) {
            list = previous; // the same objects again
        }
        const ZR::CAccountInfoFilter expected(list.begin(), list.end());
        const auto before = filter.getAccountFilter();
        const bool changed = filter.setAccountInfos(list);
        const auto now = filter.getAccountFilter();
        if (list.empty()) {
            ASSERT_FALSE(now) << "seed " << seed << " round " << round;
            ASSERT_EQ(changed, before != nullptr) << "seed " << seed << " round " << round;
        } else {
            ASSERT_TRUE(now) << "seed " << seed << " round " << round;
            ASSERT_EQ(changed, !before || *before != expected) << "seed " << seed << " round " << round;
            ASSERT_EQ(*now, expected) << "seed " << seed << " round " << round;
            if (changed) {
                // The object kept for each account is the first of the list.
                ASSERT_TRUE(std::equal(now->begin(), now->end(), expected.begin()))
                    << "seed " << seed << " round " << round;
            }
        }
        previous = list;
    }
}
