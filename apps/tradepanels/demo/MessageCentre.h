#pragma once

#include "tradepanels/widgets/CViewMessagesWidget.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QDialog;
class QListWidget;
class QTimer;
class QWidget;

namespace tpdemo {

// The terminal's message centre: it brings a plausible message every so
// often, counts the unread ones on the badge button, and lists them in a
// dialog, which marks them read.
class MessageCentre : public QObject
{
    Q_OBJECT
public:
    // The badge button and the dialog are children of the window.
    explicit MessageCentre(QWidget* window);
    ~MessageCentre() override;

    ZR::CViewMessagesWidget* button() const { return m_button; }
    QStringList messages() const { return m_messages; }
    int unread() const { return m_unread; }

    void addMessage(const QString& text);
    // The next of the sample messages.
    void simulateMessage();
    // The first few samples, unread, as a terminal shows after logging in.
    void addStartMessages();
    // Lists the messages and marks them read.
    void showMessages();

private:
    QWidget* m_window;
    QPointer<ZR::CViewMessagesWidget> m_button;
    QTimer* m_timer = nullptr;
    QStringList m_messages;
    int m_unread = 0;
    int m_simulated = 0;
    QPointer<QDialog> m_dialog;
    // Goes with the dialog, which may be deleted after this object (both
    // belong to the window).
    QPointer<QListWidget> m_list;
};

} // namespace tpdemo
