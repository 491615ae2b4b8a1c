#pragma once

#include "tradepanels/panel/ITradeDockableWidget.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QLabel;
class QListView;
class QShowEvent;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace tpdemo {

class ReceivedAccountsModel;

// What the sample panels share: a toolbar (settings page, copy), a body the
// kind fills in, and the list of accounts the host sent through
// requestAccount (shown only once there is one, which is the case for copies:
// a count and a short list that scrolls, however many accounts arrive).
class DemoPanel : public ZR::ITradeDockableWidget
{
    Q_OBJECT
public:
    DemoPanel(const QString& id, int widgetId, QWidget* parent);
    ~DemoPanel() override;

    // {"kind": id, "tradeType": n, ...state()}; restoreLayout takes the same
    // text back, the trade type first.
    void restoreLayout(const QString& layout) override;
    QString saveLayout() const override;

    void requestAccount(const nnservice::CAccountInfo& account) override;
    void ignoreCurAccouunts() override;

    // The settings page this kind opens from its toolbar.
    int settingPage() const;
    // Keys of the accounts received through requestAccount, in order.
    QStringList receivedAccounts() const;

Q_SIGNALS:
    // The toolbar's copy button; the host decides how to copy.
    void sig_copyRequested();

protected:
    // Where a kind puts its widgets.
    QVBoxLayout* body() const { return m_body; }
    QToolBar* toolBar() const { return m_toolBar; }
    // A kind's own part of the layout text.
    virtual QJsonObject state() const { return {}; }
    virtual void applyState(const QJsonObject& state) { Q_UNUSED(state); }
    void showEvent(QShowEvent* event) override;

private:
    void showReceived();

    QToolBar* m_toolBar = nullptr;
    QVBoxLayout* m_body = nullptr;
    QLabel* m_receivedTitle = nullptr;
    ReceivedAccountsModel* m_receivedModel = nullptr;
    QListView* m_receivedList = nullptr;
    bool m_receivedCountStale = false; // the count waits until the panel shows
};

} // namespace tpdemo
