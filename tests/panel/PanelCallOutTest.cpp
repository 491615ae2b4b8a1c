// Where the base calls out to the host (a copy's requestAccount, a title
// change), a host may delete the panel, its copy or a parent. The base must
// return without touching what is gone (run under a sanitizer to see it).
#include "tests/support/TestPanels.h"

#include "tradepanels/panel/ICopyDelegate.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

using namespace paneltest;

namespace {

// A copy that runs an action from its requestAccount, as a host panel might.
class ActingCopy : public RecordingPanel
{
public:
    using RecordingPanel::RecordingPanel;
    void requestAccount(const nnservice::CAccountInfo& account) override
    {
        RecordingPanel::requestAccount(account);
        if (m_onRequest) {
            std::exchange(m_onRequest, nullptr)();
        }
    }
    std::function<void()> m_onRequest;
};

class OneCopy : public ZR::ICopyDelegate
{
public:
    ZR::ITradeDockableWidget* createCopy(int, const VQ::CLayoutPage&, int) override { return m_copy; }
    ZR::ITradeDockableWidget* m_copy = nullptr;
};

class PanelCallOut : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        tradehost::Profile profile;
        for (const char* key : {"s1", "s2", "s3"}) {
            auto account = boost::make_shared<ZR::CAccount>();
            account->m_strKey = key;
            account->m_nBrokerType = 2;
            profile.addAccount(account, true);
        }
        tradehost::ProfileLoader::install(profile);
    }
};

} // namespace

TEST_F(PanelCallOut, CopyDeletedOrItsSourceDeletedWhileTakingAccounts)
{
    enum Deleted
    {
        Copy,
        CopysParent,
        Source,
        SourceAsCopysParent
    };
    const struct
    {
        const char* label;
        Deleted deleted;
    } cases[] = {{"the copy", Copy},
                 {"the copy's parent", CopysParent},
                 {"the source panel", Source},
                 {"the source panel, parent of the copy", SourceAsCopysParent}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto* source = new BarePanel(QStringLiteral("pst"), 1);
        QPointer<BarePanel> guardSource(source);
        auto* holder = new QWidget;
        QWidget* copyParent = c.deleted == SourceAsCopysParent ? static_cast<QWidget*>(source) : holder;
        auto* copy = new ActingCopy(QStringLiteral("pst"), 2, copyParent);
        QPointer<ActingCopy> guardCopy(copy);
        std::vector<std::string> requested;
        copy->m_onRequest = [&] {
            requested = copy->m_requested;
            switch (c.deleted) {
            case Copy:
                delete copy;
                break;
            case CopysParent:
                delete holder;
                holder = nullptr;
                break;
            case Source:
            case SourceAsCopysParent:
                delete source;
                break;
            }
        };
        OneCopy delegate;
        delegate.m_copy = copy;
        source->setCopyDelegate(&delegate);

        VQ::IDockableWidget* const result = source->getCopy(7);

        EXPECT_EQ(requested, (std::vector<std::string>{"s1"}));
        if (guardCopy) {
            // Only the source went: the copy got every account and is returned.
            EXPECT_EQ(result, copy);
            EXPECT_EQ(copy->m_requested, (std::vector<std::string>{"s1", "s2", "s3"}));
            EXPECT_EQ(copy->widgetNo(), 7);
        } else {
            EXPECT_EQ(result, nullptr) << "no copy to return";
        }
        EXPECT_EQ(guardSource.isNull(), c.deleted == Source || c.deleted == SourceAsCopysParent);
        EXPECT_EQ(guardCopy.isNull(), c.deleted != Source);
        delete guardCopy.data();
        delete guardSource.data();
        delete holder;
    }
}

// A slot on the title change closes the panel or the page that holds it.
TEST_F(PanelCallOut, TitleSlotDeletingThePanelOrItsParent)
{
    for (const bool parentGoes : {false, true}) {
        SCOPED_TRACE(parentGoes ? "parent deleted" : "panel deleted");
        auto* parent = new QWidget;
        QPointer<QWidget> guardParent(parent);
        auto* panel = new BarePanel(QStringLiteral("pst"), 1, parent);
        QPointer<BarePanel> guardPanel(panel);
        QObject::connect(panel, &QWidget::windowTitleChanged, [&guardPanel, &guardParent, parentGoes] {
            if (parentGoes) {
                delete guardParent.data();
            } else {
                delete guardPanel.data();
            }
        });

        panel->resetWindowTitle(QStringLiteral("closing"));

        EXPECT_TRUE(guardPanel.isNull());
        EXPECT_EQ(guardParent.isNull(), parentGoes);
        delete guardParent.data();
    }
}
