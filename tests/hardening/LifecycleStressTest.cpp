// Many panels created, acquired, released and destroyed in a random (but
// fixed) order, some as children of others, some destroyed from a slot of
// another panel's destruction signal. After every step the live set must
// match the truth kept here; a destroyed panel is only ever looked up by
// its address, never dereferenced.
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

class StressPanel;

// The truth: every panel whose destructor has not started, with the state
// its lifecycle operations should have left it in.
struct PanelState
{
    bool acquired = false;
    bool pending = false;
};
std::map<StressPanel*, PanelState> g_live;
// The parent the test gave each address, kept after death: a destructor
// running as part of its parent's must still see who its ancestors are.
std::map<const StressPanel*, StressPanel*> g_parent;
// The same live panels as base-class addresses, for comparing with the
// library's set without converting a dead pointer.
std::set<const ZR::ITradeDockableWidget*> g_liveAddresses;

class StressPanel : public ZR::ITradeDockableWidget
{
public:
    StressPanel(int widgetId, StressPanel* parent)
        : ITradeDockableWidget(QStringLiteral("pst"), widgetId, getDockWidgetInfo(QStringLiteral("pst")),
                               parent)
    {
        g_live[this];
        g_parent[this] = parent;
        g_liveAddresses.insert(this);
    }
    // Runs before the base's destructor: from here on the panel is dead.
    ~StressPanel() override
    {
        g_live.erase(this);
        g_liveAddresses.erase(this);
    }

    void restoreLayout(const QString&) override {}
    QString saveLayout() const override { return {}; }
};

bool isAncestor(const StressPanel* candidate, const StressPanel* panel)
{
    // Bounded: entries of dead addresses that were reused may form a cycle.
    std::size_t steps = 0;
    for (auto it = g_parent.find(panel); it != g_parent.end() && it->second && steps++ < g_parent.size();
         it = g_parent.find(it->second)) {
        if (it->second == candidate) {
            return true;
        }
    }
    return false;
}

class LifecycleStress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tradehost::ProfileLoader::resetStandIn();
        tradehost::HostCallRecord::instance().setEnabled(false);
        g_live.clear();
        g_parent.clear();
        g_liveAddresses.clear();
    }
    void TearDown() override
    {
        while (!g_live.empty()) {
            delete g_live.begin()->first;
        }
        tradehost::ProfileLoader::resetStandIn();
    }

    // Every address ever handed out, checked against the live set without
    // touching the object; live panels are also asked themselves.
    void checkAgainstTruth(const char* step)
    {
        SCOPED_TRACE(step);
        for (const ZR::ITradeDockableWidget* address : m_everSeen) {
            const bool live = g_liveAddresses.count(address) != 0;
            ASSERT_EQ(ZR::ITradeDockableWidget::s_aliveWidgets.contains(address), live);
        }
        ASSERT_EQ(ZR::ITradeDockableWidget::s_aliveWidgets.size(), int(g_live.size()));
        for (const auto& [panel, state] : g_live) {
            ASSERT_TRUE(panel->iAmAlive());
            ASSERT_EQ(panel->isAcquired(), state.acquired);
        }
    }

    StressPanel* pickLive()
    {
        auto it = g_live.begin();
        std::advance(it, std::uniform_int_distribution<int>(0, int(g_live.size()) - 1)(m_random));
        return it->first;
    }

    // When source is destroyed, target goes too (if it is still alive and
    // is not one of the objects whose destruction is already under way).
    void link(StressPanel* source, StressPanel* target)
    {
        source->m_sigDestroyed.connect([this, source, target](ZR::ITradeDockableWidget* dying) {
            EXPECT_EQ(dying, source);
            EXPECT_FALSE(ZR::ITradeDockableWidget::s_aliveWidgets.contains(dying));
            if (g_live.count(target) && !isAncestor(target, source)) {
                ++m_destroyedFromSlots;
                delete target;
            }
        });
    }

    std::mt19937 m_random{20240611};
    std::set<const ZR::ITradeDockableWidget*> m_everSeen;
    int m_destroyedFromSlots = 0;
};

TEST_F(LifecycleStress, LiveSetFollowsThreeHundredPanelsThroughRandomLifecycles)
{
    constexpr int kPanels = 300;
    int created = 0;
    int destroyed = 0;
    int childrenDestroyedWithParent = 0;
    auto chance = [this](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(m_random) < percent;
    };

    while (created < kPanels || !g_live.empty()) {
        const int op = std::uniform_int_distribution<int>(0, 9)(m_random);
        if (created < kPanels && (g_live.empty() || op < 3)) {
            StressPanel* parent = !g_live.empty() && chance(25) ? pickLive() : nullptr;
            auto* panel = new StressPanel(created++, parent);
            m_everSeen.insert(panel);
            if (g_live.size() > 1 && chance(30)) {
                StressPanel* other = pickLive();
                if (other != panel) {
                    if (chance(50)) {
                        link(panel, other);
                    } else {
                        link(other, panel);
                    }
                }
            }
            checkAgainstTruth("create");
            continue;
        }
        if (g_live.empty()) {
            continue;
        }
        StressPanel* panel = pickLive();
        PanelState& state = g_live[panel];
        switch (op) {
        case 3:
            panel->acquire();
            state = {true, false};
            checkAgainstTruth("acquire");
            break;
        case 4:
            panel->release();
            state = {false, false};
            g_parent[panel] = nullptr; // release detaches the panel
            checkAgainstTruth("release");
            break;
        case 5:
            panel->pendRelease();
            state = {false, true};
            checkAgainstTruth("pendRelease");
            break;
        case 6:
            panel->testDoPendRelease();
            if (state.pending) {
                state = {false, false};
                g_parent[panel] = nullptr;
            }
            checkAgainstTruth("testDoPendRelease");
            break;
        default: {
            const std::size_t before = g_live.size();
            const int fromSlotsBefore = m_destroyedFromSlots;
            delete panel;
            ++destroyed;
            childrenDestroyedWithParent +=
                int(before - g_live.size()) - 1 - (m_destroyedFromSlots - fromSlotsBefore);
            checkAgainstTruth("destroy");
            break;
        }
        }
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }

    EXPECT_EQ(created, kPanels);
    EXPECT_TRUE(ZR::ITradeDockableWidget::s_aliveWidgets.isEmpty());
    // The seed must keep exercising the interesting paths.
    EXPECT_GT(m_destroyedFromSlots, 10);
    EXPECT_GT(childrenDestroyedWithParent, 10);
    EXPECT_GT(destroyed, 100);
}

} // namespace
