#include "CatalogueTestSupport.h"

#include "tests/support/TestPanels.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <gtest/gtest.h>

namespace {

using cataloguetest::hostQuestions;
using cataloguetest::useProfile;
using ZR::ITradeDockableWidget;

// The member form asks about the panel's own allowed set, which a test panel
// can make anything; the static form asks about a catalogue entry's.
bool memberForm(int allowed, nnservice::EKoTraderType type)
{
    paneltest::BarePanel panel(QStringLiteral("x"), 1, nullptr, allowed);
    panel.setTradeType(type);
    tradehost::HostCallRecord::instance().clear();
    return panel.hasAuthTradeType();
}

QStringList rightQuestions()
{
    QStringList out;
    const auto questions = hostQuestions();
    for (const QString& question : questions) {
        if (question.startsWith(QLatin1String("hasTradeTypeAuth("))) {
            out << question;
        }
    }
    return out;
}

const char* const kAllRights =
    R"({"tradeTypeRights": [1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096,
    8192, 16384, 32768, 65536, 131072, 262144, 524288, 1048576, 2097152, 4194304, 8388608, 16777216,
    33554432, 67108864, 134217728, 268435456, 536870912, 1073741824]})";

QStringList asked(std::initializer_list<const char*> bits)
{
    QStringList out;
    for (const char* bit : bits) {
        out << QStringLiteral("hasTradeTypeAuth(%1)").arg(QLatin1String(bit));
    }
    return out;
}

class TradeTypeAuth : public cataloguetest::StandInTest
{};

TEST_F(TradeTypeAuth, AsksEveryBitOfTheSetInTheFixedOrder)
{
    const QStringList everyBit =
        asked({"0x1",       "0x2",      "0x8",   "0x20",  "0x400",    "0x80",     "0x4000",   "0x100",
               "0x1000",    "0x10",     "0x4",   "0x40",  "0x100000", "0x200000", "0x400000", "0x20000000",
               "0x1000000", "0x800000", "0x200", "0x800", "0x80000",  "0x40000"});

    // The member form asks every bit but 0x40000.
    EXPECT_FALSE(memberForm(0x7fffffff, nnservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(rightQuestions(), everyBit.mid(0, everyBit.size() - 1));

    // The static form asks 0x40000 last, and only the bits of the set:
    // "act" lacks 0x80000.
    tradehost::HostCallRecord::instance().clear();
    EXPECT_FALSE(ITradeDockableWidget::hasAuthTradeType(QStringLiteral("act"), nnservice::TRADER_TYPE_STOCK));
    QStringList withoutPortfolio = everyBit;
    withoutPortfolio.removeAll(QStringLiteral("hasTradeTypeAuth(0x80000)"));
    EXPECT_EQ(hostQuestions(), withoutPortfolio);
}

TEST_F(TradeTypeAuth, StopsAtTheFirstRight)
{
    useProfile(R"({"tradeTypeRights": [16384, 1048576]})");
    EXPECT_TRUE(ITradeDockableWidget::hasAuthTradeType(QStringLiteral("act"), nnservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(hostQuestions(), asked({"0x1", "0x2", "0x8", "0x20", "0x400", "0x80", "0x4000"}));

    // A right outside the set does not count, and is not asked about.
    useProfile(R"({"tradeTypeRights": [1, 2]})");
    EXPECT_FALSE(
        ITradeDockableWidget::hasAuthTradeType(QStringLiteral("rnsl"), nnservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(hostQuestions(), asked({"0x100000"}));

    // Only the static form reaches 0x40000.
    useProfile(R"({"tradeTypeRights": [262144]})");
    EXPECT_TRUE(ITradeDockableWidget::hasAuthTradeType(QStringLiteral("act"), nnservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(hostQuestions().constLast(), QStringLiteral("hasTradeTypeAuth(0x40000)"));
    EXPECT_FALSE(memberForm(0x40000, nnservice::TRADER_TYPE_STOCK));
    EXPECT_TRUE(rightQuestions().isEmpty());
}

TEST_F(TradeTypeAuth, CombinedTaskListIsAuthorizedAfterTheFirstRound)
{
    // "nbkt" holds 0x3ff07dff: the first round asks all twelve bits, then
    // the combined trade type settles it without the second round.
    const QStringList firstRound = asked(
        {"0x1", "0x2", "0x8", "0x20", "0x400", "0x80", "0x4000", "0x100", "0x1000", "0x10", "0x4", "0x40"});
    EXPECT_TRUE(
        ITradeDockableWidget::hasAuthTradeType(QStringLiteral("nbkt"), nnservice::TRADER_TYPE_SET_C5DFF));
    EXPECT_EQ(hostQuestions(), firstRound);

    // Under any other trade type, or for another kind with the same set,
    // the tests go on and fail.
    tradehost::HostCallRecord::instance().clear();
    EXPECT_FALSE(
        ITradeDockableWidget::hasAuthTradeType(QStringLiteral("nbkt"), nnservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(hostQuestions(), firstRound + asked({"0x100000", "0x200000", "0x400000", "0x20000000",
                                                   "0x1000000", "0x800000", "0x800"}));
    EXPECT_FALSE(
        ITradeDockableWidget::hasAuthTradeType(QStringLiteral("ntsk"), nnservice::TRADER_TYPE_SET_C5DFF));
}

TEST_F(TradeTypeAuth, KindsOfNeverAskedBitsAreNeverAuthorized)
{
    useProfile(kAllRights);
    for (const char* id : {"pfpst", "ibodr", "rtd", "btdrd", "oid", "tdal", "ast"}) {
        SCOPED_TRACE(id);
        tradehost::HostCallRecord::instance().clear();
        EXPECT_FALSE(
            ITradeDockableWidget::hasAuthTradeType(QString::fromLatin1(id), nnservice::TRADER_TYPE_STOCK));
        EXPECT_TRUE(hostQuestions().isEmpty());
    }

    // A set that mixes never-asked bits (0x2000) with asked ones is judged
    // by the asked ones.
    tradehost::HostCallRecord::instance().clear();
    EXPECT_TRUE(ITradeDockableWidget::hasAuthTradeType(QStringLiteral("cpt"), nnservice::TRADER_TYPE_STOCK));
    EXPECT_EQ(hostQuestions(), asked({"0x8"}));
}

} // namespace
