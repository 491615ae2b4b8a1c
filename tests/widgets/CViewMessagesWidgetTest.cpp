#include "tradepanels/widgets/CViewMessagesWidget.h"

#include "host/CImageWidget.h"
#include "host/CSingletonT.h"
#include "host/CUiResource.h"
#include "host/standin/HostCallRecord.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include <climits>
#include <memory>

namespace {

int resourceSize(const char* key)
{
    return CSingletonT<VQ::CUiResource>::instance()->getSize(QString::fromLatin1(key));
}

// The badge's left edge is the button's width less the badge's width: a 100 wide button with a 20
// wide badge expects x = 80, y = 0.
QPoint topRightCorner(const ZR::CViewMessagesWidget& button)
{
    return QPoint(button.width() - button.badge()->width(), 0);
}

// A shown window holding the button, so that resizing it delivers resize
// events at once.
struct CViewMessagesWidgetShown : ::testing::Test
{
    CViewMessagesWidgetShown()
    {
        // The members already exist when this body runs, so show() also shows the button, a child
        // created before its window was shown.
        window.resize(400, 100);
        window.show();
    }

    QWidget window;
    // Owned by the window, which deletes it as its child. It must stay declared after the window,
    // since members are initialised in order of declaration.
    ZR::CViewMessagesWidget* button = new ZR::CViewMessagesWidget(3, &window);
};

} // namespace

TEST(CViewMessagesWidget, ConstructsAHiddenBadgeAndTakesItsSizeFromTheUiResources)
{
    // The record is shared by the whole process, so it is emptied first to leave out what other
    // tests asked.
    tradehost::HostCallRecord::instance().clear();
    tradehost::HostCallRecord::instance().setEnabled(true);
    ZR::CViewMessagesWidget button(7);
    // Taken before the checks below, as resourceSize() asks the same resources and would add to
    // the record.
    const QStringList asked = tradehost::HostCallRecord::instance().questions();

    EXPECT_EQ(button.text().toUtf8(), QByteArray("查看消息"));
    EXPECT_EQ(button.imageKey(), QStringLiteral("zr_img_btn_statusbar_nobig"));
    EXPECT_EQ(button.buttonType(), 7);
    EXPECT_EQ(button.messageNum(), 0);

    ASSERT_NE(button.badge(), nullptr);
    EXPECT_EQ(button.badge()->parentWidget(), &button);
    EXPECT_EQ(button.badge()->type(), 0);
    EXPECT_TRUE(button.badge()->image().isEmpty());
    // isHidden() reads the badge's own flag; isVisible() would be false in any case, because the
    // button is never shown.
    EXPECT_TRUE(button.badge()->isHidden());

    // Comparing the joined list fixes the order of the questions as well as their number.
    EXPECT_EQ(asked.join(QLatin1Char(' ')).toStdString(),
              "getSize(zr_siz_view_messages_width) getSize(zr_siz_view_messages_height)");
    EXPECT_EQ(button.width(), resourceSize("zr_siz_view_messages_width"));
    EXPECT_EQ(button.height(), resourceSize("zr_siz_view_messages_height"));
}

// Outside a layout and in a status bar alike, the button has the size of
// the UI resources.
TEST(CViewMessagesWidget, KeepsItsResourceSizeInAStatusBar)
{
    const QSize resources(resourceSize("zr_siz_view_messages_width"),
                          resourceSize("zr_siz_view_messages_height"));
    QMainWindow window;
    auto* button = new ZR::CViewMessagesWidget(0);
    // The status bar becomes the parent of the button and so deletes it.
    window.statusBar()->addPermanentWidget(button);
    window.resize(600, 300);
    window.show();
    // Applies the layout now instead of waiting for the event loop, so the size read below is the
    // final one.
    window.statusBar()->layout()->activate();
    EXPECT_EQ(button->sizeHint(), resources);
    EXPECT_EQ(button->size(), resources);
}

TEST(CViewMessagesWidget, BadgePerNumberOfMessages)
{
    // The rows cover both edges of the digit range: 0 hides the badge, 1 and 9 have images of
    // their own, and 10 is the first to share the N image.
    const struct
    {
        int n;
        const char* image; // nullptr: the badge is hidden
    } cases[] = {
        {0, nullptr},
        {-1, nullptr},
        {INT_MIN, nullptr},
        {1, "zr_img_message_num_1"},
        {2, "zr_img_message_num_2"},
        {9, "zr_img_message_num_9"},
        {10, "zr_img_message_num_N"},
        {250, "zr_img_message_num_N"},
        {INT_MAX, "zr_img_message_num_N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        ZR::CViewMessagesWidget button(0);
        button.setMessageNum(5); // so that hiding is observable too
        button.setMessageNum(c.n);
        EXPECT_EQ(button.messageNum(), c.n);
        EXPECT_EQ(button.badge()->isHidden(), c.image == nullptr);
        if (c.image) {
            EXPECT_EQ(button.badge()->image(), QString::fromLatin1(c.image));
            EXPECT_EQ(button.badge()->pos(), topRightCorner(button));
        }
    }
}

TEST(CViewMessagesWidget, BadgeIsSmallerThanTheButton)
{
    ZR::CViewMessagesWidget button(0);
    button.setMessageNum(1);
    // Were the badge as wide as the button, the top right corner would be x = 0 and the position
    // checks could not tell right from left.
    EXPECT_LT(button.badge()->width(), button.width());
    EXPECT_GE(button.badge()->x(), 0);
}

TEST_F(CViewMessagesWidgetShown, BadgeFollowsTheTopRightCornerOnlyWhileThereAreMessages)
{
    button->setMessageNum(3);
    EXPECT_EQ(button->badge()->pos(), topRightCorner(*button));

    button->resize(150, button->height());
    // Stops here if a size limit of the widget refused the resize, as the positions below would
    // then prove nothing.
    ASSERT_EQ(button->width(), 150);
    EXPECT_EQ(button->badge()->pos(), topRightCorner(*button));
    const QPoint placed = button->badge()->pos();

    button->setMessageNum(0);
    button->resize(120, button->height());
    EXPECT_EQ(button->badge()->pos(), placed); // left where it was while hidden
    EXPECT_TRUE(button->badge()->isHidden());

    button->setMessageNum(12);
    EXPECT_FALSE(button->badge()->isHidden());
    // Showing the badge again must place it for the present width of 120; the position kept from
    // width 150 would be 30 pixels too far right.
    EXPECT_EQ(button->badge()->pos(), QPoint(120 - button->badge()->width(), 0));
}

TEST_F(CViewMessagesWidgetShown, BadgeIsRaisedAboveOtherChildren)
{
    auto* cover = new QWidget(button); // e.g. a child a host adds later
    cover->setGeometry(button->rect());
    // childAt() passes over hidden children, so the cover has to be shown to compete with the
    // badge.
    cover->show();

    button->setMessageNum(4);
    const QWidget* badge = button->badge();
    EXPECT_EQ(button->childAt(badge->geometry().center()), badge);

    // Puts the cover on top again, so that the resize alone has to raise the badge. The width must
    // really change, or no resize event is sent.
    cover->raise();
    button->resize(button->width() + 10, button->height());
    EXPECT_EQ(button->childAt(badge->geometry().center()), badge);
}

// A host closing the status bar, or the button, from a slot on its click;
// Qt's button checks that it still exists after the emit.
TEST(CViewMessagesWidgetLifetime, ClickSlotDeletingTheButtonOrItsParent)
{
    for (const bool parentGoes : {false, true}) {
        SCOPED_TRACE(parentGoes ? "parent deleted" : "button deleted");
        auto* window = new QWidget;
        QPointer<QWidget> guardWindow(window);
        auto* button = new ZR::CViewMessagesWidget(3, window);
        QPointer<ZR::CViewMessagesWidget> guardButton(button);
        window->show();
        button->setMessageNum(3);
        // The lambda refers to the guards themselves, which outlive the click, and so sees them
        // turn null once their objects are deleted.
        QObject::connect(button, &QPushButton::clicked, [&guardButton, &guardWindow, parentGoes] {
            if (parentGoes) {
                delete guardWindow.data();
            } else {
                delete guardButton.data();
            }
        });

        // The button no longer exists when this returns; from here on only the guards may be used.
        button->click();

        EXPECT_TRUE(guardButton.isNull());
        EXPECT_EQ(guardWindow.isNull(), parentGoes);
        // Frees the window when only the button was deleted; otherwise the guard is null and the
        // delete does nothing.
        delete guardWindow.data();
    }
}

TEST(CViewMessagesWidget, ScreenReadersHearTheCountAndEachChange)
{
    ZR::CViewMessagesWidget button(3, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&button);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8("查看消息"));

    // (That each change reaches a screen reader is seen through AT-SPI, in
    // tests/xdisplay/screenreader.py.)
    for (const int n : {1, 12, 0}) {
        SCOPED_TRACE(n);
        button.setMessageNum(n);
        const QString name = iface->text(QAccessible::Name);
        // The name starts with the caption the button shows.
        EXPECT_TRUE(name.startsWith(QString::fromUtf8("查看消息"))) << name.toStdString();
        // With n = 0 the name must not contain "0", so an empty count is left out and not read
        // aloud.
        EXPECT_EQ(name.contains(QString::number(n)), n > 0) << name.toStdString();
    }
}
