#include "tradepanels/widgets/CViewMessagesWidget.h"

#include "host/CImageWidget.h"
#include "host/CSingletonT.h"
#include "host/CUiResource.h"

#include <QResizeEvent>
#include <QString>

#include <algorithm>

namespace ZR {

namespace {

// Badge images for 1 to 9 messages, then one for ten or more.
const char* const kBadgeImages[] = {
    "zr_img_message_num_1", "zr_img_message_num_2", "zr_img_message_num_3", "zr_img_message_num_4",
    "zr_img_message_num_5", "zr_img_message_num_6", "zr_img_message_num_7", "zr_img_message_num_8",
    "zr_img_message_num_9", "zr_img_message_num_N",
};
constexpr int kBadgeImageCount = static_cast<int>(sizeof(kBadgeImages) / sizeof(kBadgeImages[0]));

// The badge is an image: a screen reader hears the count in the button's
// name, which starts with the text the button shows, and is told of each
// change (setAccessibleName reports it).
void describeCount(CViewMessagesWidget* button, VQ::CImageWidget* badge, int n)
{
    const QString caption = button->text();
    if (n > 0) {
        const QString count = CViewMessagesWidget::tr("%n 条未读消息", nullptr, n);
        badge->setAccessibleName(count);
        button->setAccessibleDescription(count);
        button->setAccessibleName(CViewMessagesWidget::tr("%1（%2）").arg(caption, count));
    } else {
        button->setAccessibleDescription(CViewMessagesWidget::tr("没有未读消息"));
        button->setAccessibleName(caption);
    }
}

} // namespace

CViewMessagesWidget::CViewMessagesWidget(int buttonType, QWidget* parent)
    : VQ::CPushButton(QStringLiteral("zr_img_btn_statusbar_nobig"), buttonType, 13, 40, 7, 20, parent)
{
    setText(QStringLiteral("查看消息"));
    m_badge = new VQ::CImageWidget(0, QString(), this);
    m_badge->hide();
    describeCount(this, m_badge, 0);

    // Width first, then height: kept out of the call's arguments so the
    // order of the two questions does not depend on the compiler.
    const VQ::CUiResource* resources = CSingletonT<VQ::CUiResource>::instance();
    const int buttonWidth = resources->getSize(QStringLiteral("zr_siz_view_messages_width"));
    const int buttonHeight = resources->getSize(QStringLiteral("zr_siz_view_messages_height"));
    resize(buttonWidth, buttonHeight);
}

CViewMessagesWidget::~CViewMessagesWidget() = default;

void CViewMessagesWidget::setMessageNum(int n)
{
    m_messageNum = n;
    m_hasMessages = n > 0;
    describeCount(this, m_badge, n);
    if (!m_hasMessages) {
        m_badge->hide();
        return;
    }
    const int index = std::min(n - 1, kBadgeImageCount - 1);
    m_badge->setImage(QString::fromLatin1(kBadgeImages[index]));
    // A child widget starts at Qt's default 100x30, as wide as the whole
    // button; take the image's own size when the image widget offers one.
    const QSize hint = m_badge->sizeHint();
    if (hint.isValid()) {
        m_badge->resize(hint);
    }
    m_badge->show();
    resetNumImagePosition(QPoint(), size());
}

int CViewMessagesWidget::messageNum() const
{
    return m_messageNum;
}

const VQ::CImageWidget* CViewMessagesWidget::badge() const
{
    return m_badge;
}

QSize CViewMessagesWidget::sizeHint() const
{
    // Asked each time: the skin, and with it the sizes, may change.
    const VQ::CUiResource* resources = CSingletonT<VQ::CUiResource>::instance();
    const int buttonWidth = resources->getSize(QStringLiteral("zr_siz_view_messages_width"));
    const int buttonHeight = resources->getSize(QStringLiteral("zr_siz_view_messages_height"));
    return QSize(buttonWidth, buttonHeight);
}

void CViewMessagesWidget::resizeEvent(QResizeEvent* event)
{
    VQ::CPushButton::resizeEvent(event);
    if (m_badge && m_hasMessages) {
        resetNumImagePosition(QPoint(), event->size());
    }
}

void CViewMessagesWidget::resetNumImagePosition(QPoint /*pos*/, QSize size)
{
    m_badge->move(size.width() - m_badge->width(), 0);
    m_badge->raise();
}

} // namespace ZR
