#include "tests/support/TestPanels.h"
#include "tests/support/TestSeed.h"

#include "host/CLogCenter.h"
#include "host/NNStdLogger.h"
#include "host/standin/UiEventBus.h"

#include <gtest/gtest.h>

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/level.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggerrepository.h>
#include <log4cxx/spi/loggingevent.h>

#include <QWidget>

#include <clocale>
#include <memory>
#include <random>

using namespace paneltest;

namespace {

enum class Op
{
    Acquire,
    PendRelease,
    TestDoPendRelease,
    Release
};

const char* opName(Op op)
{
    switch (op) {
    case Op::Acquire:
        return "acquire";
    case Op::PendRelease:
        return "pendRelease";
    case Op::TestDoPendRelease:
        return "testDoPendRelease";
    case Op::Release:
        return "release";
    }
    return "?";
}

void apply(ZR::ITradeDockableWidget& panel, Op op)
{
    switch (op) {
    case Op::Acquire:
        panel.acquire();
        break;
    case Op::PendRelease:
        panel.pendRelease();
        break;
    case Op::TestDoPendRelease:
        panel.testDoPendRelease();
        break;
    case Op::Release:
        panel.release();
        break;
    }
}

struct Step
{
    Op op;
    bool acquired;
    bool pending;
    bool released; // removeWidgetNo was asked during this step
};

struct LifecycleCase
{
    const char* name;
    std::vector<Step> steps;
};

// Names the case: printed as raw bytes, its steps' heap address would go into
// the test's name, which would then differ from one discovery to the next.
void PrintTo(const LifecycleCase& c, std::ostream* os)
{
    *os << c.name;
}

class PanelLifecycle : public PanelTest, public ::testing::WithParamInterface<LifecycleCase>
{};

} // namespace

TEST_P(PanelLifecycle, FlagPairAndReleasesFollowTheStates)
{
    QWidget parent;
    RecordingPanel panel(QStringLiteral("pst"), 42, &parent);
    panel.setWidgetNo(3);
    panel.setTradeType(nnservice::TRADER_TYPE_FUTURE);
    ASSERT_TRUE(panel.iAmAlive());
    ASSERT_FALSE(panel.acquiredFlag());
    ASSERT_FALSE(panel.pendingFlag());
    clearCalls();

    int step = 0;
    for (const Step& s : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << step++ << ": " << opName(s.op));
        const int releasesBefore = callsOf("removeWidgetNo").size();
        apply(panel, s.op);
        EXPECT_EQ(panel.acquiredFlag(), s.acquired);
        EXPECT_EQ(panel.isAcquired(), s.acquired);
        EXPECT_EQ(panel.pendingFlag(), s.pending);
        const QStringList releases = callsOf("removeWidgetNo");
        ASSERT_EQ(releases.size() - releasesBefore, s.released ? 1 : 0);
        if (s.released) {
            EXPECT_EQ(releases.last(), "removeWidgetNo(3,0x2,pst,42)");
            EXPECT_EQ(panel.parentWidget(), nullptr);
            EXPECT_TRUE(panel.isHidden());
            panel.setParent(&parent); // back in a dock for the following steps
        }
        EXPECT_TRUE(panel.iAmAlive());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PanelLifecycle,
    ::testing::Values(LifecycleCase{"AcquirePendTest",
                                    {{Op::Acquire, true, false, false},
                                     {Op::PendRelease, false, true, false},
                                     {Op::TestDoPendRelease, false, false, true}}},
                      // The first deferred release clears the pending flag; the second does nothing.
                      LifecycleCase{"TestTwiceReleasesOnce",
                                    {{Op::Acquire, true, false, false},
                                     {Op::PendRelease, false, true, false},
                                     {Op::TestDoPendRelease, false, false, true},
                                     {Op::TestDoPendRelease, false, false, false}}},
                      LifecycleCase{"AcquireCancelsPendingRelease",
                                    {{Op::PendRelease, false, true, false},
                                     {Op::Acquire, true, false, false},
                                     {Op::TestDoPendRelease, true, false, false}}},
                      LifecycleCase{"ReleaseWhileNeverAcquired", {{Op::Release, false, false, true}}},
                      LifecycleCase{"TestInIdleAndAcquiredDoesNothing",
                                    {{Op::TestDoPendRelease, false, false, false},
                                     {Op::Acquire, true, false, false},
                                     {Op::TestDoPendRelease, true, false, false}}},
                      LifecycleCase{"ReleaseCancelsPendingRelease",
                                    {{Op::PendRelease, false, true, false},
                                     {Op::Release, false, false, true},
                                     {Op::TestDoPendRelease, false, false, false}}},
                      LifecycleCase{"ReleaseFromAcquired",
                                    {{Op::Acquire, true, false, false},
                                     {Op::Release, false, false, true},
                                     {Op::Acquire, true, false, false}}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

TEST_F(PanelTest, RandomLifecycleMatchesModel)
{
    enum class State
    {
        Idle,
        Acquired,
        Pending
    };
    QWidget parent;
    RecordingPanel panel(QStringLiteral("odr"), 9, &parent);
    panel.setWidgetNo(1);

    const quint32 seed = testsupport::seed(20240607u);
    SCOPED_TRACE(testsupport::seedNote(seed));
    std::mt19937 rng(seed);
    State state = State::Idle;
    int expectedReleases = 0;
    for (int i = 0; i < 2000; ++i) {
        const Op op = static_cast<Op>(testsupport::below(rng, 4));
        switch (op) {
        case Op::Acquire:
            state = State::Acquired;
            break;
        case Op::PendRelease:
            state = State::Pending;
            break;
        case Op::TestDoPendRelease:
            if (state == State::Pending) {
                state = State::Idle;
                ++expectedReleases;
            }
            break;
        case Op::Release:
            state = State::Idle;
            ++expectedReleases;
            break;
        }
        apply(panel, op);
        ASSERT_EQ(panel.acquiredFlag(), state == State::Acquired) << "step " << i << " " << opName(op);
        ASSERT_EQ(panel.pendingFlag(), state == State::Pending) << "step " << i << " " << opName(op);
        ASSERT_EQ(panel.m_releaseCalls, expectedReleases) << "step " << i << " " << opName(op);
    }
    EXPECT_EQ(callsOf("removeWidgetNo").size(), expectedReleases);
    EXPECT_GT(expectedReleases, 100); // the sequence did exercise releases
}

TEST_F(PanelTest, ReleasedPanelStaysHiddenWhenDockedAgain)
{
    QWidget dock;
    BarePanel panel(QStringLiteral("pst"), 42, &dock);
    dock.show();
    ASSERT_TRUE(panel.isVisible());

    panel.release();
    EXPECT_EQ(panel.parentWidget(), nullptr);
    EXPECT_FALSE(panel.isVisible());
    // Hidden on purpose: showing a dock it is put back into does not show it.
    dock.hide();
    panel.setParent(&dock);
    dock.show();
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(PanelTest, TemporaryFlagIsOnlyAMark)
{
    BarePanel panel;
    EXPECT_FALSE(panel.isTemporary());
    clearCalls();
    panel.setTemporary(true);
    EXPECT_TRUE(panel.isTemporary());
    EXPECT_FALSE(panel.isAcquired());
    EXPECT_TRUE(allCalls().isEmpty());
    panel.setTemporary(false);
    EXPECT_FALSE(panel.isTemporary());
}

TEST_F(PanelTest, LiveSetFollowsConstructionAndDestruction)
{
    auto panel = std::make_unique<BarePanel>();
    const ZR::ITradeDockableWidget* address = panel.get();
    EXPECT_TRUE(panel->iAmAlive());
    EXPECT_TRUE(ZR::ITradeDockableWidget::s_aliveWidgets.contains(address));

    panel->release(); // released panels are still alive
    EXPECT_TRUE(panel->iAmAlive());

    panel.reset();
    EXPECT_FALSE(ZR::ITradeDockableWidget::s_aliveWidgets.contains(address));
}

TEST_F(PanelTest, DestroyedSignalFiresOnceWithThePanelAfterItLeftTheLiveSet)
{
    auto panel = std::make_unique<BarePanel>();
    ZR::ITradeDockableWidget* const address = panel.get();
    std::vector<ZR::ITradeDockableWidget*> seen;
    std::vector<bool> aliveInSlot;
    panel->m_sigDestroyed.connect([&](ZR::ITradeDockableWidget* p) {
        seen.push_back(p);
        aliveInSlot.push_back(p->iAmAlive());
    });

    panel.reset();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], address);
    EXPECT_FALSE(aliveInSlot[0]);
}

// A host error: a destruction slot calls a pure operation on the dying panel,
// here saveLayout() through getCopy(). The panel is no longer of its concrete
// class, so the call reaches the C++ runtime's handler, which names the error
// and ends the program: on Linux and in the Windows DLLs alike, where a null
// vtable slot would jump to address 0 instead. (The child process is the test
// program run anew, which the threadsafe style does on every system.)
using PanelDeathTest = PanelTest;

TEST_F(PanelDeathTest, APureCallFromADestructionSlotEndsTheProgramWithTheRuntimesMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto* panel = new BarePanel;
            panel->m_sigDestroyed.connect([](ZR::ITradeDockableWidget* dying) { dying->getCopy(2); });
            delete panel;
        },
        "pure virtual method called");
}

// What a host may delete from a slot of m_sigDestroyed (docs/panel.md): any
// live panel that is not an ancestor of a panel whose destruction is under
// way. Every panel must be destroyed exactly once, in this order.
TEST_F(PanelTest, DestructionSlotsMayDeleteEveryLivePanelThatIsNotAnAncestorOfADyingOne)
{
    std::vector<std::string> destroyed;
    auto make = [&destroyed](const char* name, QWidget* parent) {
        auto* panel = new BarePanel(QStringLiteral("pst"), 1, parent);
        panel->m_sigDestroyed.connect(
            [&destroyed, name](ZR::ITradeDockableWidget*) { destroyed.push_back(name); });
        return panel;
    };
    // The holder asks the live set by address, since target may be gone.
    auto deletes = [](BarePanel* source, BarePanel* target) {
        const ZR::ITradeDockableWidget* key = target;
        source->m_sigDestroyed.connect([target, key](ZR::ITradeDockableWidget*) {
            if (ZR::ITradeDockableWidget::s_aliveWidgets.contains(key)) {
                delete target;
            }
        });
    };

    // A chain of unrelated panels, each deleting the next from its slot.
    BarePanel* a = make("a", nullptr);
    BarePanel* b = make("b", nullptr);
    deletes(a, b);
    deletes(b, make("c", nullptr));
    deletes(b, a); // a is under way: left alone
    delete a;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "b", "c"}));

    // The dying panel's own child, before its other children go with it.
    destroyed.clear();
    BarePanel* parent = make("parent", nullptr);
    make("first", parent);
    deletes(parent, make("second", parent));
    delete parent;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"parent", "second", "first"}));

    // While a parent deletes its children, a child's slot deletes a sibling
    // that has not gone yet, and that one an unrelated panel with a child.
    destroyed.clear();
    parent = make("parent", nullptr);
    BarePanel* first = make("first", parent);
    BarePanel* second = make("second", parent);
    BarePanel* other = make("other", nullptr);
    make("other's child", other);
    deletes(first, second);
    deletes(second, other);
    delete parent;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"parent", "first", "second", "other", "other's child"}));

    // A released panel is no longer a child: its slot may delete its old
    // parent.
    destroyed.clear();
    parent = make("parent", nullptr);
    BarePanel* released = make("released", parent);
    make("kept", parent);
    deletes(released, parent);
    released->release();
    delete released;
    EXPECT_EQ(destroyed, (std::vector<std::string>{"released", "parent", "kept"}));

    EXPECT_TRUE(ZR::ITradeDockableWidget::s_aliveWidgets.isEmpty());
}

// --- destruction log line ----------------------------------------------------

namespace {

struct CapturedEvent
{
    std::string message;
    int level;
    std::string fileName;
    std::string shortFileName;
    std::string methodName;
    std::string className;
};

class CapturingAppender : public log4cxx::AppenderSkeleton
{
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

    std::vector<CapturedEvent> events;

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        const auto& location = event->getLocationInformation();
        events.push_back({event->getMessage(), event->getLevel()->toInt(),
                          location.getFileName() ? location.getFileName() : "",
                          location.getShortFileName() ? location.getShortFileName() : "",
                          location.getMethodName(), location.getClassName()});
    }
};

struct LogCase
{
    const char* name;
    bool logEnabled;
    int loggerLevel;
    int repositoryThreshold;
    bool expectLine;
};

// Without it gtest prints the case as raw bytes, padding included, which
// reads uninitialised memory (valgrind reports it).
void PrintTo(const LogCase& c, std::ostream* os)
{
    *os << c.name;
}

class PanelDestructionLog : public PanelTest, public ::testing::WithParamInterface<LogCase>
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        ASSERT_TRUE(g_NNStdLogger);
        m_savedLevel = g_NNStdLogger->getLevel();
        m_savedThreshold = g_NNStdLogger->getLoggerRepository()->getThreshold();
        m_appender = std::make_shared<CapturingAppender>();
        g_NNStdLogger->addAppender(m_appender);
    }
    void TearDown() override
    {
        g_NNStdLogger->removeAppender(m_appender);
        g_NNStdLogger->setLevel(m_savedLevel);
        g_NNStdLogger->getLoggerRepository()->setThreshold(m_savedThreshold);
        PanelTest::TearDown();
    }

    // The destruction lines captured so far.
    std::vector<CapturedEvent> destructionLines() const
    {
        std::vector<CapturedEvent> out;
        for (const auto& e : m_appender->events) {
            if (e.message.find("ITradeDockableWidget destruct") != std::string::npos) {
                out.push_back(e);
            }
        }
        return out;
    }

    std::shared_ptr<CapturingAppender> m_appender;
    log4cxx::LevelPtr m_savedLevel;
    log4cxx::LevelPtr m_savedThreshold;
};

} // namespace

TEST_P(PanelDestructionLog, WritesOneLineOnlyWhenLoggingIsOnAndInfoPasses)
{
    const LogCase& c = GetParam();
    CLogCenter::instance()->setLogEnabled(c.logEnabled);
    g_NNStdLogger->setLevel(log4cxx::Level::toLevel(c.loggerLevel));
    g_NNStdLogger->getLoggerRepository()->setThreshold(log4cxx::Level::toLevel(c.repositoryThreshold));

    auto panel = std::make_unique<BarePanel>(QStringLiteral("pst"), 42);
    panel->setTradeType(nnservice::TRADER_TYPE_CREDIT);
    panel.reset();

    const auto lines = destructionLines();
    if (!c.expectLine) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "[ITradeDockableWidget destruct] tradeType: 8, qsId: pst, widgetId: 42");
    EXPECT_EQ(lines[0].level, 20000);
    EXPECT_EQ(lines[0].fileName, "ITradeDockableWidget");
    EXPECT_EQ(lines[0].shortFileName, "ITradeDockableWidget");
    EXPECT_EQ(lines[0].methodName, "~ITradeDockableWidget");
    EXPECT_EQ(lines[0].className, "ZR::ITradeDockableWidget");
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PanelDestructionLog,
    ::testing::Values(LogCase{"OnAtInfo", true, log4cxx::Level::INFO_INT, log4cxx::Level::ALL_INT, true},
                      LogCase{"OnAtDebug", true, log4cxx::Level::DEBUG_INT, log4cxx::Level::ALL_INT, true},
                      LogCase{"LoggingOff", false, log4cxx::Level::INFO_INT, log4cxx::Level::ALL_INT, false},
                      LogCase{"LoggerAtWarn", true, log4cxx::Level::WARN_INT, log4cxx::Level::ALL_INT, false},
                      LogCase{"RepositoryAtWarn", true, log4cxx::Level::INFO_INT, log4cxx::Level::WARN_INT,
                              false}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

// Whatever the C library's locale: "C" is Windows' default, and LC_ALL=C
// on Linux; "" is the environment's.
TEST_F(PanelDestructionLog, IdentifierIsWrittenAsUtf8InEveryLocale)
{
    CLogCenter::instance()->setLogEnabled(true);
    g_NNStdLogger->setLevel(log4cxx::Level::getInfo());
    struct RestoreLocale
    {
        RestoreLocale() = default;
        Q_DISABLE_COPY_MOVE(RestoreLocale)
        ~RestoreLocale() { std::setlocale(LC_ALL, saved.c_str()); }
        std::string saved = std::setlocale(LC_ALL, nullptr);
    } restore;
    for (const char* locale : {"C", ""}) {
        SCOPED_TRACE(std::string("locale \"") + locale + "\"");
        std::setlocale(LC_ALL, locale);
        m_appender->events.clear();
        delete new BarePanel(QStringLiteral("自选|7"), -3);

        const auto lines = destructionLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(
            lines[0].message,
            "[ITradeDockableWidget destruct] tradeType: 1, qsId: \xe8\x87\xaa\xe9\x80\x89|7, widgetId: -3");
    }
}

// A lone surrogate has no UTF-8 form: it is written as U+FFFD, the same
// bytes on every platform (log4cxx reads wide text as UTF-16 on Windows and
// as UTF-32 elsewhere, and each would replace it its own way).
TEST_F(PanelDestructionLog, LoneSurrogatesInTheIdentifierAreWrittenAsReplacementCharacters)
{
    CLogCenter::instance()->setLogEnabled(true);
    g_NNStdLogger->setLevel(log4cxx::Level::getInfo());
    const QString id = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00) +
                       QString::fromUcs4(U"\U0001F600") + QChar(0xdbff);
    delete new BarePanel(id, 5);

    const auto lines = destructionLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "[ITradeDockableWidget destruct] tradeType: 1, qsId: "
                                "a\xef\xbf\xbd"
                                "b\xef\xbf\xbd\xf0\x9f\x98\x80\xef\xbf\xbd, widgetId: 5");
}

// --- release through the host's UI events --------------------------------------

TEST_F(PanelTest, DeliverReleaseSendsTheReleaseEventWithTheIdentifiers)
{
    struct Received
    {
        int a, b;
        QString text;
        void* data;
    };
    std::vector<Received> received;
    tradehost::UiEventBus::instance().subscribe(ZR::UI_EVENT_RELEASE_PANEL,
                                                [&](int, int a, int b, QString text, void* data) {
                                                    received.push_back({a, b, text, data});
                                                    return true;
                                                });
    BarePanel panel(QStringLiteral("dal"), 17);
    panel.acquire();

    panel.deliverRelease();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].a, 17);
    EXPECT_EQ(received[0].b, 0);
    EXPECT_EQ(received[0].text, "dal");
    EXPECT_EQ(received[0].data, nullptr);
    // The base does not act on the event itself.
    EXPECT_TRUE(panel.isAcquired());
    EXPECT_TRUE(callsOf("removeWidgetNo").isEmpty());
}

TEST_F(PanelTest, ReleaseEventHandlerCanReleaseThePanel)
{
    QWidget dock;
    RecordingPanel panel(QStringLiteral("dal"), 17, &dock);
    panel.setWidgetNo(2);
    panel.acquire();
    tradehost::UiEventBus::instance().subscribe(ZR::UI_EVENT_RELEASE_PANEL,
                                                [&](int, int widgetId, int, QString id, void*) {
                                                    if (widgetId == panel.widgetID() && id == panel.id()) {
                                                        panel.release();
                                                        return true;
                                                    }
                                                    return false;
                                                });

    panel.deliverRelease();
    EXPECT_EQ(panel.m_releaseCalls, 1);
    EXPECT_FALSE(panel.isAcquired());
    EXPECT_EQ(callsOf("removeWidgetNo"), QStringList{"removeWidgetNo(2,0x1,dal,17)"});
    EXPECT_EQ(panel.parentWidget(), nullptr);
    EXPECT_TRUE(panel.isHidden());
}
