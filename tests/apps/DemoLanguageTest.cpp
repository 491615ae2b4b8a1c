// The reference host speaks one language: Chinese, the library's, unless
// English is asked for or the user's locale prefers it.
#include "apps/tradepanels/demo/CatalogueWindow.h"
#include "apps/tradepanels/demo/DemoMainWindow.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/Translations.h"
#include "host/standin/ProfileLoader.h"
#include "tests/support/StandInSupport.h"
#include "tradepanels/selectors/CAccountGroupSelector.h"
#include "tradepanels/widgets/CViewMessagesWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTranslator>

#include <memory>

namespace {

// Checks which language the host picks and what that choice does to the texts on screen. The first
// test feeds the choosing function a table of option, locale list and expected result. The window
// tests install the translators for a language, build the main window afterwards and read texts
// back from its menus, actions and selectors. Translators are children of the one application
// object, so the fixture removes them after a test, once the window is gone.
TEST(DemoLanguageTest, TheOptionWinsThenTheLocaleThenChinese)
{
    const struct
    {
        const char* requested;
        // In order of preference: en-GB ahead of zh-CN gives en, while fr-FR alone falls through
        // to zh.
        QStringList uiLanguages;
        const char* chosen;
    } cases[] = {
        {"en", {QStringLiteral("zh-CN")}, "en"},
        {"zh", {QStringLiteral("en-US")}, "zh"},
        {"", {QStringLiteral("en-GB"), QStringLiteral("zh-CN")}, "en"},
        {"", {QStringLiteral("de-DE"), QStringLiteral("zh_TW")}, "zh"},
        {"", {QStringLiteral("fr-FR")}, "zh"},
        {"", {}, "zh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(tpdemo::chooseDemoLanguage(QString::fromLatin1(c.requested), c.uiLanguages),
                  QString::fromLatin1(c.chosen));
    }
}

class DemoLanguageWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::useProfile(tradehost::ProfileLoader::sample()); }
    void TearDown() override
    {
        // The window goes before the translators, and sendPostedEvents then runs pending
        // deleteLater calls now instead of leaving them to a later event loop.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A translator leaves the application as it is deleted.
        qDeleteAll(qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
    }

    void open(const QString& language)
    {
        // Installed before the window exists, so that texts translated while it is built come out
        // in this language.
        ASSERT_TRUE(tpdemo::installDemoTranslations(*qApp, language));
        m_window = std::make_unique<tpdemo::DemoMainWindow>(QStringLiteral("test"));
        m_window->openStartLayout();
    }

    // The titles keep the & that marks the mnemonic, which is why the expected texts carry it too.
    QStringList menuTitles() const
    {
        QStringList titles;
        const auto actions = m_window->menuBar()->actions();
        for (const QAction* action : actions) {
            titles << action->text();
        }
        return titles;
    }

    QString groupSelectorName() const
    {
        // Searched by type at any depth; a missing selector gives an empty name, so the comparison
        // fails instead of crashing.
        const auto* selector = m_window->findChild<ZR::CAccountGroupSelector*>();
        return selector ? selector->accessibleName() : QString();
    }

    std::unique_ptr<tpdemo::DemoMainWindow> m_window;
};

TEST_F(DemoLanguageWindowTest, ChineseTranslatesTheHostsTextsAndKeepsTheLibrarys)
{
    open(QStringLiteral("zh"));
    EXPECT_EQ(menuTitles(), (QStringList{QString::fromUtf8("面板(&P)"), QString::fromUtf8("窗口(&W)"),
                                         QString::fromUtf8("消息(&M)")}));
    EXPECT_EQ(m_window->action(QStringLiteral("closeTabAction"))->text(), QString::fromUtf8("关闭标签(&T)"));
    EXPECT_EQ(groupSelectorName(), QString::fromUtf8("账户组"));
    m_window->showCatalogue();
    ASSERT_TRUE(m_window->catalogueWindow());
    EXPECT_EQ(m_window->catalogueWindow()->windowTitle(), QString::fromUtf8("tradepanels 面板目录"));
}

TEST_F(DemoLanguageWindowTest, EnglishKeepsTheHostsTextsAndTranslatesTheLibrarysOwn)
{
    open(QStringLiteral("en"));
    // The host's source texts are English and pass through unchanged; the selector's name is
    // Chinese in the library and needs a translation.
    EXPECT_EQ(menuTitles(), (QStringList{"&Panels", "&Window", "&Messages"}));
    EXPECT_EQ(groupSelectorName(), QStringLiteral("Account group"));
    // The library's fixed texts stay as they are.
    EXPECT_EQ(m_window->messagesButton()->text(), QString::fromUtf8("查看消息"));
}

TEST_F(DemoLanguageWindowTest, AnUnknownLanguageIsRefused)
{
    // A refusal must leave no translator behind on the application.
    EXPECT_FALSE(tpdemo::installDemoTranslations(*qApp, QStringLiteral("fr")));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
}

} // namespace
