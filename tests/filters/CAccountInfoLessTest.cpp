#include "tradepanels/filters/CAccountInfoLess.h"
#include "tradepanels/filters/CAccountInfoFilter.h"

#include "AccountFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using filterstest::AccountPtr;
using filterstest::makeAccount;
using filterstest::sameAccount;

namespace {

struct FieldCase
{
    const char* name;
    std::function<void(nnservice::CAccountInfo&, bool high)> set; // the field's low or high value
};

// The identity fields in their order of precedence. The string cases pick
// values where byte-wise order differs from other plausible orders:
// shorter-first ("abc" < "b") and signed char ("a" < a UTF-8 lead byte).
const std::vector<FieldCase>& identityFields()
{
    static const std::vector<FieldCase> fields = {
        {"brokerType",
         [](nnservice::CAccountInfo& a, bool h) {
             a.m_nBrokerType = h ? 1002 : 7;
         }},
        {"platform",
         [](nnservice::CAccountInfo& a, bool h) {
             a.m_nPlatform = h ? 3 : -3;
         }},
        {"brokerId",
         [](nnservice::CAccountInfo& a, bool h) {
             a.m_strBrokerId = h ? "b" : "abc";
         }},
        {"accountType",
         [](nnservice::CAccountInfo& a, bool h) {
             a.m_nAccountType = h ? 2 : 1;
         }},
        {"accountId",
         [](nnservice::CAccountInfo& a, bool h) {
             a.m_strAccountId = h ? "\xe8\xb4\xa6" : "a";
         }},
        {"subAccount",
         [](nnservice::CAccountInfo& a, bool h) {
             a.m_strSubAccount = h ? "x" : "";
         }},
    };
    return fields;
}

AccountPtr baseAccount()
{
    return makeAccount(5, 1, "m", 1, "m", "m");
}

const ZR::CAccountInfoLess less;

} // namespace

TEST(CAccountInfoLess, EachIdentityFieldDecidesInBothDirections)
{
    for (const FieldCase& field : identityFields()) {
        SCOPED_TRACE(field.name);
        AccountPtr low = baseAccount();
        AccountPtr high = baseAccount();
        field.set(*low, false);
        field.set(*high, true);
        EXPECT_TRUE(less(low, high));
        EXPECT_FALSE(less(high, low));
        EXPECT_LT(ZR::CAccountInfoLess::compare(low, high), 0);
        EXPECT_GT(ZR::CAccountInfoLess::compare(high, low), 0);
    }
}

TEST(CAccountInfoLess, EarlierFieldDominatesEveryLaterOne)
{
    const auto& fields = identityFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        for (size_t j = i + 1; j < fields.size(); ++j) {
            SCOPED_TRACE(std::string(fields[i].name) + " over " + fields[j].name);
            AccountPtr a = baseAccount(); // low in i, high in j
            AccountPtr b = baseAccount(); // high in i, low in j
            fields[i].set(*a, false);
            fields[j].set(*a, true);
            fields[i].set(*b, true);
            fields[j].set(*b, false);
            EXPECT_TRUE(less(a, b));
            EXPECT_FALSE(less(b, a));
        }
    }
}

TEST(CAccountInfoLess, NullSelfAndEqualIdentity)
{
    const AccountPtr null;
    const AccountPtr a = baseAccount();
    const AccountPtr twin = sameAccount(a); // other object, other key and name

    EXPECT_TRUE(less(null, a));
    EXPECT_FALSE(less(a, null));
    EXPECT_FALSE(less(null, null));
    EXPECT_FALSE(less(a, a));
    EXPECT_FALSE(less(a, twin));
    EXPECT_FALSE(less(twin, a));
    EXPECT_EQ(ZR::CAccountInfoLess::compare(a, twin), 0);
}

TEST(CAccountInfoFilter, HoldsOneEntryPerIdentityAndComparesByIdentity)
{
    const AccountPtr a = makeAccount(1, 1, "b", 1, "a1");
    const AccountPtr b = makeAccount(1, 1, "b", 1, "a2");
    const ZR::CAccountInfoFilter filter{b, a, sameAccount(a), AccountPtr()};

    ASSERT_EQ(filter.size(), 3u);
    EXPECT_FALSE(*filter.begin()); // null first
    EXPECT_EQ(*std::next(filter.begin()), a);
    EXPECT_EQ(filter.count(sameAccount(b)), 1u);
    EXPECT_EQ(filter.count(makeAccount(1, 1, "b", 1, "a3")), 0u);

    // Equal identities in other objects: equal filters, unlike std::set's ==.
    const ZR::CAccountInfoFilter twins{sameAccount(a), sameAccount(b), AccountPtr()};
    EXPECT_TRUE(filter == twins);
    EXPECT_FALSE(filter != twins);
    EXPECT_FALSE(filter == (ZR::CAccountInfoFilter{a, b}));
    EXPECT_FALSE(filter == (ZR::CAccountInfoFilter{a, makeAccount(1, 1, "b", 1, "a3"), AccountPtr()}));
}
