// Writers and readers on one CDataViewFilter at once. No timing is
// asserted; the checks are on return values and on what readers saw.
#include "tradepanels/filters/CDataViewFilter.h"

#include "AccountFixture.h"

#include <gtest/gtest.h>

#include <boost/thread/barrier.hpp>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using filterstest::AccountPtr;
using filterstest::makeAccount;
using filterstest::sameAccount;
using List = ZR::CDataViewFilter::AccountInfoList;

namespace {

// n accounts of one broker; `tag` keeps the sets of different callers apart.
List accountSet(const std::string& tag, int n)
{
    List list;
    for (int i = 0; i < n; ++i) {
        list.push_back(makeAccount(1, 1, "8888", 1, tag + std::to_string(i)));
    }
    return list;
}

// The same accounts in fresh objects, so comparing them takes the full
// field-by-field path rather than stopping at equal pointers.
List copies(const List& list)
{
    List out;
    for (const AccountPtr& a : list) {
        out.push_back(sameAccount(a));
    }
    return out;
}

ZR::CAccountInfoFilter asFilter(const List& list)
{
    return ZR::CAccountInfoFilter(list.begin(), list.end());
}

} // namespace

// Several writers set the same new accounts at the same moment: exactly
// one change happened, so exactly one of them may report it. Comparing
// under a shared lock and replacing afterwards lets two writers both see
// the old accounts and both report a change.
TEST(CDataViewFilterConcurrency, OneChangeIsReportedOnceWhateverTheNumberOfWriters)
{
    constexpr int kWriters = 4;
    constexpr int kRounds = 50;
    constexpr int kAccounts = 2000;

    // The two sets differ in their last account only, so telling them apart
    // walks the whole set: the window in which a writer compares is wide.
    const List after = accountSet("p", kAccounts);
    List before = after;
    before.back() = makeAccount(1, 1, "8888", 1, "p~");
    const ZR::CAccountInfoFilter beforeSet = asFilter(before);
    const ZR::CAccountInfoFilter afterSet = asFilter(after);
    std::vector<List> lists;
    for (int w = 0; w < kWriters; ++w) {
        lists.push_back(copies(after));
    }

    ZR::CDataViewFilter filter;
    // Writers spin on the round number rather than wait on a barrier, so
    // that they reach setAccountInfos together; a barrier wakes them one
    // after the other.
    std::atomic<int> round{-1};
    boost::barrier done(kWriters + 1);
    std::atomic<int> changes{0};
    std::atomic<bool> stop{false};
    std::atomic<int> tornReads{0};

    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            for (int r = 0; r < kRounds; ++r) {
                while (round.load() < r) {
                    std::this_thread::yield();
                }
                if (filter.setAccountInfos(lists[w])) {
                    ++changes;
                }
                done.wait();
            }
        });
    }
    std::thread reader([&] {
        while (!stop) {
            const auto seen = filter.getAccountFilter();
            if (seen && *seen != beforeSet && *seen != afterSet) {
                ++tornReads;
            }
        }
    });

    int roundsWithOtherThanOneChange = 0;
    for (int r = 0; r < kRounds; ++r) {
        filter.setAccountInfos(copies(before));
        changes = 0;
        round = r;
        done.wait();
        if (changes != 1) {
            ++roundsWithOtherThanOneChange;
        }
        ASSERT_TRUE(filter.getAccountFilter());
        ASSERT_EQ(*filter.getAccountFilter(), afterSet);
    }
    stop = true;
    for (auto& t : threads) {
        t.join();
    }
    reader.join();

    EXPECT_EQ(roundsWithOtherThanOneChange, 0);
    EXPECT_EQ(tornReads, 0);
}

// Writers each alternate between two account sets of their own while
// readers take snapshots. Every call is a change (what is installed is
// either the writer's other set or someone else's), what ends up installed
// is some writer's last set, and every snapshot is one whole set that stays
// as it was however much is written afterwards.
TEST(CDataViewFilterConcurrency, WritersOfDistinctSetsAndReaders)
{
    constexpr int kWriters = 4;
    constexpr int kReaders = 2;
    constexpr int kWrites = 300;
    constexpr int kAccounts = 200;

    std::vector<List> sets; // writer w owns sets 2w and 2w+1
    std::vector<ZR::CAccountInfoFilter> expected;
    for (int i = 0; i < 2 * kWriters; ++i) {
        sets.push_back(accountSet("w" + std::to_string(i) + "-", kAccounts));
        expected.push_back(asFilter(sets.back()));
    }
    auto isOneOfTheSets = [&](const ZR::CAccountInfoFilter& f) {
        for (const auto& e : expected) {
            if (f == e) {
                return true;
            }
        }
        return false;
    };

    ZR::CDataViewFilter filter;
    std::atomic<int> falseReturns{0};
    std::atomic<int> writersLeft{kWriters};
    std::vector<int> lastSet(kWriters, -1);
    std::vector<std::vector<boost::shared_ptr<const ZR::CAccountInfoFilter>>> snapshots(kReaders);
    std::vector<int> badReads(kReaders, 0);

    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            for (int i = 0; i < kWrites; ++i) {
                const int s = 2 * w + i % 2;
                if (!filter.setAccountInfos(sets[s])) {
                    ++falseReturns;
                }
                lastSet[w] = s;
            }
            --writersLeft;
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&, r] {
            while (writersLeft > 0) {
                const auto seen = filter.getAccountFilter();
                if (!seen) {
                    continue;
                }
                if (!isOneOfTheSets(*seen)) {
                    ++badReads[r];
                }
                if (snapshots[r].size() < 50 && (snapshots[r].empty() || snapshots[r].back() != seen)) {
                    snapshots[r].push_back(seen);
                }
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }

    EXPECT_EQ(falseReturns, 0);
    const auto final = filter.getAccountFilter();
    ASSERT_TRUE(final);
    bool finalIsALastSet = false;
    for (int w = 0; w < kWriters; ++w) {
        finalIsALastSet = finalIsALastSet || *final == expected[lastSet[w]];
    }
    EXPECT_TRUE(finalIsALastSet);
    for (int r = 0; r < kReaders; ++r) {
        EXPECT_EQ(badReads[r], 0);
        for (const auto& snapshot : snapshots[r]) {
            EXPECT_TRUE(isOneOfTheSets(*snapshot));
        }
    }
}
