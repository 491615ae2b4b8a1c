// Many panels created, acquired, released and destroyed in an order drawn
// from a fixed seed, some as children of others, some destroyed from a slot
// of another panel's destruction signal. After every step the live set must
// match the truth kept here; a destroyed panel is only ever looked up by its
// address, never dereferenced.
//
// Every choice comes from the seed alone: panels are known by their creation
// number and picked in that order, never by address. The slots delete only
// what docs/panel.md allows a host to delete there: a live panel that is not
// an ancestor of a panel whose destruction is under way.
#include "host/standin/HostCallRecord.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/TestSeed.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

class StressPanel;

// The truth about the panel of one creation number.
struct PanelEntry
{
    StressPanel* panel = nullptr;
    // Taken while the panel is alive; compared after its death, never
    // converted from a dead pointer.
    const ZR::ITradeDockableWidget* address = nullptr;
    int parent = -1;   // creation number of the parent the test gave it
    bool live = false; // constructed and its destructor not started
    bool acquired = false;
    bool pending = false;
};
std::vector<PanelEntry> g_panels; // by creation number

class StressPanel : public ZR::ITradeDockableWidget
{
public:
    StressPanel(int number, StressPanel* parent)
        : ITradeDockableWidget(QStringLiteral("pst"), number, getDockWidgetInfo(QStringLiteral("pst")),
                               parent),
          m_number(number)
    {
        PanelEntry& entry = g_panels[std::size_t(number)];
        entry.panel = this;
        entry.address = this;
        entry.parent = parent ? parent->m_number : -1;
        entry.live = true;
    }
    // Runs before the base's destructor: from here on the panel is dead.
    ~StressPanel() override { g_panels[std::size_t(m_number)].live = false; }

    void restoreLayout(const QString&) override {}
    QString saveLayout() const override { return {}; }

private:
    const int m_number;
};

class LifecycleStress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tradehost::ProfileLoader::resetStandIn();
        tradehost::HostCallRecord::instance().setEnabled(false);
        g_panels.clear();
    }
    void TearDown() override
    {
        for (std::size_t n = 0; n < g_panels.size(); ++n) {
            if (g_panels[n].live) {
                destroy(int(n));
            }
        }
        g_panels.clear();
        tradehost::ProfileLoader::resetStandIn();
    }

    int below(int n) { return testsupport::below(m_random, n); }
    bool chance(int percent) { return below(100) < percent; }

    int pickLive()
    {
        std::vector<int> live;
        for (std::size_t n = 0; n < g_panels.size(); ++n) {
            if (g_panels[n].live) {
                live.push_back(int(n));
            }
        }
        return live[std::size_t(below(int(live.size())))];
    }

    int liveCount() const
    {
        int count = 0;
        for (const PanelEntry& entry : g_panels) {
            count += entry.live;
        }
        return count;
    }

    static bool isAncestor(int candidate, int number)
    {
        for (int p = g_panels[std::size_t(number)].parent; p != -1; p = g_panels[std::size_t(p)].parent) {
            if (p == candidate) {
                return true;
            }
        }
        return false;
    }

    // The test's own deletes, outermost first. Each one's destruction, and
    // that of its descendants, is under way until the delete returns.
    void destroy(int number)
    {
        m_deleting.push_back(number);
        delete g_panels[std::size_t(number)].panel;
        m_deleting.pop_back();
    }

    // The promise under test: from a destruction slot a host may delete a
    // live panel, unless that would destroy a panel twice, i.e. unless the
    // target is an ancestor of a panel whose destruction is under way.
    bool mayDeleteFromSlot(int target) const
    {
        if (!g_panels[std::size_t(target)].live) {
            return false;
        }
        for (int deleting : m_deleting) {
            if (isAncestor(target, deleting)) {
                return false;
            }
        }
        return true;
    }

    // When source is destroyed, its slot deletes target if that is allowed.
    void link(int source, int target)
    {
        g_panels[std::size_t(source)].panel->m_sigDestroyed.connect(
            [this, source, target](ZR::ITradeDockableWidget* dying) {
                EXPECT_EQ(dying, g_panels[std::size_t(source)].address);
                EXPECT_FALSE(ZR::ITradeDockableWidget::s_aliveWidgets.contains(dying));
                if (!g_panels[std::size_t(target)].live) {
                    return;
                }
                if (!mayDeleteFromSlot(target)) {
                    ++m_refusedAncestors;
                    return;
                }
                ++m_destroyedFromSlots;
                m_descendantsFromSlots += isAncestor(source, target);
                // The dying panel goes with an ancestor (not by a delete of
                // its own): its parent is deleting its children.
                bool withAncestor = true;
                for (int deleting : m_deleting) {
                    withAncestor = withAncestor && deleting != source;
                }
                m_fromSlotsOfChildren += withAncestor;
                destroy(target);
            });
    }

    // Every address ever handed out, checked against the live set without
    // touching the object; live panels are also asked themselves.
    void checkAgainstTruth(const char* step)
    {
        SCOPED_TRACE(step);
        std::set<const ZR::ITradeDockableWidget*> liveAddresses;
        for (const PanelEntry& entry : g_panels) {
            if (entry.live) {
                liveAddresses.insert(entry.address);
            }
        }
        for (const PanelEntry& entry : g_panels) {
            // A dead address may have been reused by a live panel.
            ASSERT_EQ(ZR::ITradeDockableWidget::s_aliveWidgets.contains(entry.address),
                      liveAddresses.count(entry.address) != 0);
        }
        ASSERT_EQ(ZR::ITradeDockableWidget::s_aliveWidgets.size(), liveCount());
        for (std::size_t n = 0; n < g_panels.size(); ++n) {
            const PanelEntry& entry = g_panels[n];
            if (entry.live) {
                ASSERT_TRUE(entry.panel->iAmAlive()) << "panel " << n;
                ASSERT_EQ(entry.panel->isAcquired(), entry.acquired) << "panel " << n;
            }
        }
    }

    const quint32 m_seed = testsupport::seed(20240611);
    std::mt19937 m_random{m_seed};
    std::vector<int> m_deleting;
    int m_destroyedFromSlots = 0;
    int m_descendantsFromSlots = 0;
    int m_fromSlotsOfChildren = 0;
    int m_refusedAncestors = 0;
};

TEST_F(LifecycleStress, LiveSetFollowsAThousandPanelsThroughRandomLifecycles)
{
    SCOPED_TRACE(testsupport::seedNote(m_seed));
    constexpr int kPanels = 1000;
    int destroyed = 0;
    int childrenDestroyedWithParent = 0;

    while (int(g_panels.size()) < kPanels || liveCount() > 0) {
        const int op = below(10);
        const int created = int(g_panels.size());
        if (created < kPanels && (liveCount() == 0 || op < 3)) {
            const int parent = liveCount() > 0 && chance(25) ? pickLive() : -1;
            g_panels.emplace_back();
            new StressPanel(created, parent == -1 ? nullptr : g_panels[std::size_t(parent)].panel);
            if (liveCount() > 1 && chance(40)) {
                const int other = pickLive();
                if (other != created) {
                    if (chance(50)) {
                        link(created, other);
                    } else {
                        link(other, created);
                    }
                }
            }
            // A parent that deletes its child from its slot, and a child
            // that would delete its parent (refused unless it was released).
            if (parent != -1 && chance(30)) {
                link(parent, created);
            }
            if (parent != -1 && chance(20)) {
                link(created, parent);
            }
            checkAgainstTruth("create");
            continue;
        }
        if (liveCount() == 0) {
            continue;
        }
        const int number = pickLive();
        PanelEntry& entry = g_panels[std::size_t(number)];
        switch (op) {
        case 3:
            entry.panel->acquire();
            entry.acquired = true;
            entry.pending = false;
            checkAgainstTruth("acquire");
            break;
        case 4:
            entry.panel->release();
            entry.acquired = false;
            entry.pending = false;
            entry.parent = -1; // release detaches the panel
            checkAgainstTruth("release");
            break;
        case 5:
            entry.panel->pendRelease();
            entry.acquired = false;
            entry.pending = true;
            checkAgainstTruth("pendRelease");
            break;
        case 6:
            entry.panel->testDoPendRelease();
            if (entry.pending) {
                entry.pending = false;
                entry.parent = -1;
            }
            checkAgainstTruth("testDoPendRelease");
            break;
        default: {
            const int before = liveCount();
            const int fromSlotsBefore = m_destroyedFromSlots;
            destroy(number);
            ++destroyed;
            childrenDestroyedWithParent +=
                before - liveCount() - 1 - (m_destroyedFromSlots - fromSlotsBefore);
            checkAgainstTruth("destroy");
            break;
        }
        }
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }

    EXPECT_EQ(int(g_panels.size()), kPanels);
    EXPECT_TRUE(ZR::ITradeDockableWidget::s_aliveWidgets.isEmpty());
    // The seed must keep exercising the interesting paths: deletes from
    // slots (of unrelated panels, of the dying panel's own descendants, and
    // from the slot of a panel that goes with its parent), children that go
    // with their parent, and targets the rule refuses.
    EXPECT_GT(m_destroyedFromSlots, 10);
    EXPECT_GT(m_descendantsFromSlots, 0);
    EXPECT_GT(m_fromSlotsOfChildren, 0);
    EXPECT_GT(m_refusedAncestors, 0);
    EXPECT_GT(childrenDestroyedWithParent, 10);
    EXPECT_GT(destroyed, 100);
}

} // namespace
