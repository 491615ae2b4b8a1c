/*
 * Checks how getCopy() of a panel works with its copy delegate: which arguments reach
 * createCopy(), what comes back to the caller, and what the returned panel receives afterwards.
 * The tests drive one RecordingPanel as the source, let a GoogleMock delegate answer with null or
 * with a second RecordingPanel, and then read the recorded host calls and the copy's m_requested
 * list. Accounts come from a profile, which has to be installed before getCopy() runs because
 * login states are asked for during that call.
 */
#include "tests/support/TestPanels.h"

#include "host/CLayoutPage.h"
#include "tradepanels/panel/ICopyDelegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

using namespace paneltest;
using ::testing::_; // NOLINT(bugprone-reserved-identifier): GoogleMock's wildcard
using ::testing::AllOf;
using ::testing::Field;
using ::testing::Return;

namespace {

class MockCopyDelegate : public ZR::ICopyDelegate
{
public:
    MOCK_METHOD(ZR::ITradeDockableWidget*, createCopy, (int, const VQ::CLayoutPage&, int), (override));
};

// Key and account id get the same text, so the expectations below hold for either field and do not
// tell which one was used.
boost::shared_ptr<ZR::CAccount> account(const char* key, int brokerType)
{
    auto a = boost::make_shared<ZR::CAccount>();
    a->m_strKey = key;
    a->m_strAccountId = key;
    a->m_nBrokerType = brokerType;
    return a;
}

class PanelCopy : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        m_source.m_layout = QStringLiteral("columns=3;sort=1");
    }

    // Constructed with the fixture object, so before SetUp() runs; host calls made during
    // construction are therefore not part of what a test clears and counts itself.
    RecordingPanel m_source{QStringLiteral("pst"), 42};
    MockCopyDelegate m_delegate;
};

} // namespace

TEST_F(PanelCopy, WithoutDelegateReturnsNullAndAsksTheHostNothing)
{
    clearCalls();
    EXPECT_EQ(m_source.getCopy(5), nullptr);
    EXPECT_TRUE(allCalls().isEmpty()) << allCalls().join(' ').toStdString();
    EXPECT_EQ(m_source.m_saveLayoutCalls, 1); // the layout page is built first

    m_source.setCopyDelegate(&m_delegate);
    m_source.setCopyDelegate(nullptr); // null removes the delegate
    // Set before the call it forbids: GoogleMock needs expectations in place before the mocked
    // method can be reached.
    EXPECT_CALL(m_delegate, createCopy(_, _, _)).Times(0);
    EXPECT_EQ(m_source.getCopy(5), nullptr);
}

TEST_F(PanelCopy, DelegateReturningNullGivesNullWithoutAccountRequests)
{
    m_source.setCopyDelegate(&m_delegate);
    EXPECT_CALL(m_delegate, createCopy(5, _, 0x3ff3ffff)).WillOnce(Return(nullptr));
    clearCalls();
    EXPECT_EQ(m_source.getCopy(5), nullptr);
    // With no copy to pass accounts to, getCopy() returns before it looks up any.
    EXPECT_TRUE(callsOf("getAccountDatas").isEmpty());
}

TEST_F(PanelCopy, DelegateGetsTheLayoutPageAndTheMask)
{
    RecordingPanel copy(QStringLiteral("pst"), 43);
    m_source.setCopyDelegate(&m_delegate);
    // The page is matched field by field: the id is that of the source panel and the layout is the
    // text SetUp() put into m_layout.
    EXPECT_CALL(m_delegate,
                createCopy(7,
                           AllOf(Field(&VQ::CLayoutPage::m_qsId, QStringLiteral("pst")),
                                 Field(&VQ::CLayoutPage::m_qsLayout, QStringLiteral("columns=3;sort=1"))),
                           0x3ff3ffff))
        .WillOnce(Return(&copy));
    EXPECT_EQ(m_source.getCopy(7), &copy);
}

// Of five profile entries two reach the copy: the null is passed over, s1 fails on its broker type
// and f2 on its login state, which leaves f1 and f3.
TEST_F(PanelCopy, CopyTakesTypeAndNumberAndGetsTheMatchingLoggedInAccountsInOrder)
{
    // Under the future trade type (0x2) broker type 1 matches.
    tradehost::Profile profile;
    profile.addAccount(account("f1", 1), true);
    profile.accounts.push_back(nullptr);
    profile.addAccount(account("s1", 2), true);  // other broker type
    profile.addAccount(account("f2", 1), false); // logged out
    profile.addAccount(account("f3", 1), true);
    tradehost::ProfileLoader::install(profile);

    m_source.setTradeType(nnservice::TRADER_TYPE_FUTURE);
    // "itm" has its own caption under 0x2, so a retitle would show.
    RecordingPanel copy(QStringLiteral("itm"), 43, nullptr, 0x7fd4dfff);
    m_source.setCopyDelegate(&m_delegate);
    EXPECT_CALL(m_delegate, createCopy(9, _, 0x3ff3ffff)).WillOnce(Return(&copy));
    clearCalls();

    ASSERT_EQ(m_source.getCopy(9), &copy);
    EXPECT_EQ(copy.tradeType(), nnservice::TRADER_TYPE_FUTURE);
    // The number is the argument of getCopy(), not the 43 the copy was built with.
    EXPECT_EQ(copy.widgetNo(), 9);
    EXPECT_EQ(copy.windowTitle(), QStringLiteral("股票列表")); // not retitled
    EXPECT_EQ(copy.m_requested, (std::vector<std::string>{"f1", "f3"}));
    EXPECT_TRUE(m_source.m_requested.empty());

    // Broker type first, then login state only for the matching ones.
    QStringList questions;
    const auto qs = allCalls();
    // Keeps just the three kinds of question whose order matters here, so that other host calls
    // may come and go without breaking the test.
    for (const QString& q : qs) {
        if (q.startsWith("getAccountDatas") || q.startsWith("isBrokerTypeMatchTradeType") ||
            q.startsWith("getBrokerLoginStatus")) {
            questions << q;
        }
    }
    // The null entry leaves no trace between f1 and s1, and s1 (broker type 2) is followed by no
    // login question because the match has already failed.
    EXPECT_EQ(questions, (QStringList{"getAccountDatas", "isBrokerTypeMatchTradeType(1,0x2,0)",
                                      "getBrokerLoginStatus(f1)", "isBrokerTypeMatchTradeType(2,0x2,0)",
                                      "isBrokerTypeMatchTradeType(1,0x2,0)", "getBrokerLoginStatus(f2)",
                                      "isBrokerTypeMatchTradeType(1,0x2,0)", "getBrokerLoginStatus(f3)"}));
}

TEST_F(PanelCopy, NoLoggedInAccountGivesNoRequests)
{
    tradehost::Profile profile;
    profile.addAccount(account("s1", 2), false);
    profile.addAccount(account("s2", 2), false);
    tradehost::ProfileLoader::install(profile);

    RecordingPanel copy(QStringLiteral("pst"), 43);
    m_source.setCopyDelegate(&m_delegate);
    EXPECT_CALL(m_delegate, createCopy(_, _, _)).WillOnce(Return(&copy));
    ASSERT_EQ(m_source.getCopy(2), &copy);
    // Neither panel was given a trade type, so this is the one a new panel starts with.
    EXPECT_EQ(copy.tradeType(), nnservice::TRADER_TYPE_STOCK);
    EXPECT_TRUE(copy.m_requested.empty());
}

// Keys outside the basic plane (surrogate pairs in a profile's escapes), and
// keys that differ only there, stay apart and intact up to the copy. Lone
// surrogates have no UTF-8 form; the profile reader refuses them.
TEST_F(PanelCopy, KeysOutsideTheBasicPlaneReachTheCopyIntact)
{
    // The first two keys differ in their last UTF-8 byte alone, 0x80 against 0x81. The second is
    // logged out, so mixing them up would change the result.
    tradehost::ProfileLoader::install(testsupport::profileFromJson(R"({"accounts": [
        {"key": "\ud83d\ude00", "brokerType": 2, "loggedIn": true},
        {"key": "\ud83d\ude01", "brokerType": 2, "loggedIn": false},
        {"key": "账\ud83d\ude00", "brokerType": 2, "loggedIn": true}]})"));
    RecordingPanel copy(QStringLiteral("pst"), 43);
    m_source.setCopyDelegate(&m_delegate);
    EXPECT_CALL(m_delegate, createCopy(_, _, _)).WillOnce(Return(&copy));

    ASSERT_EQ(m_source.getCopy(2), &copy);
    EXPECT_EQ(copy.m_requested, (std::vector<std::string>{"\xf0\x9f\x98\x80", "账\xf0\x9f\x98\x80"}));

    tradehost::Profile refused;
    QString error;
    // Reading stops at the first bad key: the message names accounts[0], although accounts[1]
    // holds a lone surrogate too.
    EXPECT_FALSE(tradehost::ProfileLoader::fromJson(R"({"accounts": [{"key": "\ud800"}, {"key": "\udc00"}]})",
                                                    refused, &error));
    EXPECT_EQ(error.toStdString(), "accounts[0].key: lone surrogate \\ud800 (not Unicode text)");
}
