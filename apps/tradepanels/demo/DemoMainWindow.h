#pragma once

#include "host/EKoTraderType.h"
#include "tradepanels/panel/ICopyDelegate.h"

#include <boost/signals2/connection.hpp>

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QTimer;

namespace ZR {
class CViewMessagesWidget;
class ITradeDockableWidget;
} // namespace ZR

namespace tpdemo {

class DemoPanel;
class PanelChooser;

// The reference host: a terminal window whose dock area holds trade panels
// in dock tab pages. It hands out widget numbers, copies panels through its
// copy delegate, releases a panel when the panel asks for it (UI event 154),
// follows the chosen trade type, and keeps the unread-message badge.
class DemoMainWindow : public QMainWindow, public ZR::ICopyDelegate
{
    Q_OBJECT
public:
    // The dock area is split in this many tab widgets.
    static constexpr int AreaCount = 4;
    // The UI event through which a panel asks to be released.
    static constexpr int ReleaseEvent = 154;

    explicit DemoMainWindow(const QString& profileLabel,
                            nnservice::EKoTraderType tradeType = nnservice::TRADER_TYPE_STOCK,
                            QWidget* parent = nullptr);
    ~DemoMainWindow() override;

    // Opens a new panel of that kind in an area (-1: the area last used);
    // null when the kind may not be opened under the current trade type.
    DemoPanel* openPanel(const QString& id, int area = -1);
    // Copies an open panel into a new tab next to it; null when the kind is
    // not copiable or the copy could not be built.
    DemoPanel* copyPanel(DemoPanel* panel);
    // What closing a panel's tab does: the panel asks the host for release.
    void closePanel(DemoPanel* panel);
    // Retitles every open panel and its tab, points the panel chooser at the
    // trade type.
    void setTradeType(nnservice::EKoTraderType type);
    nnservice::EKoTraderType tradeType() const { return m_tradeType; }

    // The panels, accounts, a data view or two and unread messages.
    void openStartLayout();

    void addMessage(const QString& text);
    // Lists the messages and marks them read.
    void showMessages();

    // Read access for the program and tests.
    QList<DemoPanel*> openPanels() const { return m_panels; }
    QTabWidget* area(int index) const { return m_areas.value(index); }
    PanelChooser* panelChooser() const { return m_chooser; }
    QComboBox* tradeTypeBox() const { return m_tradeTypes; }
    ZR::CViewMessagesWidget* messagesButton() const { return m_messagesButton; }
    QLabel* aliveLabel() const { return m_aliveLabel; }
    QStringList messages() const { return m_messages; }
    int unreadMessages() const { return m_unread; }
    // The page last asked for through sig_showSettingPage, -1 before.
    int lastSettingPage() const { return m_lastSettingPage; }
    QDialog* settingDialog() const { return m_settingDialog; }

    ZR::ITradeDockableWidget* createCopy(int widgetNumber, const VQ::CLayoutPage& page,
                                         int tradeTypeMask) override;

private:
    void buildMenus();
    QWidget* buildDockArea();
    void installPanel(DemoPanel* panel, QTabWidget* area, int index);
    bool releasePanel(int widgetId, const QString& id);
    void updateAliveCount();
    void updateWindowTitle();
    void showSettingPage(int pageId);
    void showTabMenu(QTabWidget* area, const QPoint& pos);
    void showCatalogue();
    void simulateMessage();
    DemoPanel* panelAt(QTabWidget* area, int index) const;

    QString m_profileLabel;
    nnservice::EKoTraderType m_tradeType;
    QVector<QTabWidget*> m_areas;
    int m_currentArea = 0;
    QList<DemoPanel*> m_panels;
    // Released panels waiting for deleteLater.
    QList<QPointer<DemoPanel>> m_released;
    QHash<const ZR::ITradeDockableWidget*, boost::signals2::connection> m_destroyedConnections;
    int m_nextWidgetId = 1;
    DemoPanel* m_copySource = nullptr;
    int m_releaseSubscription = 0;

    PanelChooser* m_chooser = nullptr;
    QComboBox* m_tradeTypes = nullptr;
    QLabel* m_tradeTypeLabel = nullptr;
    QLabel* m_aliveLabel = nullptr;
    ZR::CViewMessagesWidget* m_messagesButton = nullptr;
    QTimer* m_messageTimer = nullptr;
    QStringList m_messages;
    int m_unread = 0;
    int m_simulated = 0;
    int m_lastSettingPage = -1;
    QPointer<QDialog> m_settingDialog;
    QPointer<QDialog> m_messageDialog;
    // Goes with the message dialog, which may be deleted after this object's
    // own destructor ran (it is a child of the QWidget base).
    QPointer<QListWidget> m_messageList;
    QPointer<QWidget> m_catalogue;
};

} // namespace tpdemo
