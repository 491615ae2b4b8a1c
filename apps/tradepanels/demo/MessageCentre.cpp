/*
 * Keeps a growing list of time-stamped messages and shows it in two places, a count on a badge
 * button and a list in a dialog made on first use. A repeating timer feeds sample texts through
 * the same addMessage() that outside callers use. The stored string list is the master copy: the
 * dialog's list is refilled from it on each showing, and appended to in between. Button, dialog
 * and list are held by guarded pointers, since the window's children can go before this object
 * does.
 */
#include "apps/tradepanels/demo/MessageCentre.h"

#include "apps/tradepanels/demo/ScreenFit.h"
#include "tradepanels/widgets/CViewMessagesWidget.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>

namespace tpdemo {

namespace {

// A new plausible message every so often, as a terminal's message centre
// would bring them.
constexpr int messageIntervalMs = 20000;
// How many of the samples are waiting when the window opens.
constexpr int startMessageCount = 3;
// The badge button is at least this big, so that the badge fits beside it.
constexpr int buttonMinimumWidth = 96;
constexpr int buttonMinimumHeight = 24;
constexpr int dialogWidth = 520;
constexpr int dialogHeight = 320;

const char* const sampleMessages[] = {
    "委托已成交：600036 招商银行 买入 1000 股，成交价 35.42",
    "Risk check: order 20419 held for approval (limit 5,000,000)",
    "期货账户一 保证金占用率 78%，请注意风险",
    "撤单成功：000001 平安银行 卖出 500 股",
    "Account S-1003 logged out by the counter",
    "新股申购提醒：今日可申购 2 只新股",
    "行情服务器已切换至上海备用站点",
};

} // namespace

MessageCentre::MessageCentre(QWidget* window) : QObject(window), m_window(window)
{
    m_button = new ZR::CViewMessagesWidget(0, window);
    m_button->setObjectName(QStringLiteral("messagesButton"));
    // expandedTo() takes the larger value in each direction, so a button of 80 by 30 becomes 96 by
    // 30.
    m_button->setFixedSize(m_button->size().expandedTo(QSize(buttonMinimumWidth, buttonMinimumHeight)));
    connect(m_button.data(), &QPushButton::clicked, this, &MessageCentre::showMessages);

    m_timer = new QTimer(this);
    m_timer->setInterval(messageIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &MessageCentre::simulateMessage);
    m_timer->start();
}

MessageCentre::~MessageCentre() = default;

void MessageCentre::addMessage(const QString& text)
{
    m_messages << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss  ")) + text;
    ++m_unread;
    if (m_button) {
        m_button->setMessageNum(m_unread);
    }
    // The list exists once the dialog has been made, even while that is hidden. A message arriving
    // with the dialog open is listed at once but still counts as unread until the next
    // showMessages().
    if (m_list) {
        m_list->addItem(m_messages.last());
    }
}

void MessageCentre::simulateMessage()
{
    const int count = static_cast<int>(std::size(sampleMessages));
    // The remainder wraps the index round the seven samples: after the three start messages come
    // indexes 3 to 6, then 7 % 7 = 0.
    addMessage(QString::fromUtf8(sampleMessages[m_simulated++ % count]));
}

void MessageCentre::addStartMessages()
{
    for (int i = 0; i < startMessageCount; ++i) {
        addMessage(QString::fromUtf8(sampleMessages[i]));
    }
    // Moves the timer's position past the samples just used, so that the next one is not a repeat.
    m_simulated = startMessageCount;
}

void MessageCentre::showMessages()
{
    // Closing only hides the dialog, as it is not set to delete itself, so later calls reuse it.
    // The list is its child, so a living dialog means a valid m_list below.
    if (!m_dialog) {
        m_dialog = new QDialog(m_window);
        m_dialog->setObjectName(QStringLiteral("messageDialog"));
        m_dialog->setWindowTitle(tr("Messages"));
        m_dialog->resize(dialogWidth, dialogHeight);
        fitIntoScreen(m_dialog, m_window);
        auto* layout = new QVBoxLayout(m_dialog);
        m_list = new QListWidget(m_dialog);
        m_list->setAccessibleName(tr("Messages"));
        layout->addWidget(m_list);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_dialog);
        // The Close button has the reject role, so its click arrives as rejected().
        connect(buttons, &QDialogButtonBox::rejected, m_dialog.data(), &QDialog::close);
        layout->addWidget(buttons);
    }
    m_list->clear();
    m_list->addItems(m_messages);
    m_list->scrollToBottom();
    m_unread = 0;
    if (m_button) {
        m_button->setMessageNum(0);
    }
    m_dialog->show();
    m_dialog->raise();
}

} // namespace tpdemo
