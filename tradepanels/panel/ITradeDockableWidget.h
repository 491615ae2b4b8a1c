#pragma once

#include "host/CAccountInfo.h"
#include "host/EKoTraderType.h"
#include "host/IDockableWidget.h"
#include "tradepanels/catalogue/CDockWidgetInfo.h"
#include "tradepanels/panel/ETimerUpdateFlag.h"
#include "tradepanels/panel/PanelUiEvents.h"
#include "tradepanels/tradepanels_export.h"

#include <boost/signals2/signal.hpp>

#include <QFlags>
#include <QSet>
#include <QSize>
#include <QString>

#include <map>
#include <set>
#include <string>

namespace ZR {

class ICopyDelegate;

// The base of every dockable trade panel.
//
// The order of the fields and of the virtual operations below is part of the
// binary interface: host panels compiled against this header depend on it.
class TRADEPANELS_EXPORT ITradeDockableWidget : public VQ::IDockableWidget
{
    Q_OBJECT
public:
    // The caption is the kind's caption under trade type 0x1; info is read
    // only here.
    ITradeDockableWidget(QString id, int widgetId, const CDockWidgetInfo& info, QWidget* parent);
    // Leaves the live set, emits m_sigDestroyed, writes one log line.
    ~ITradeDockableWidget() override;

    // The host base's onActive, then onTimer with no flags.
    void onActive() override;

    void acquire() override;
    void release() override;
    VQ::IDockableWidget* getCopy(int widgetNumber) override;

    int widgetID() const override;
    int getTradeType() const override;

    // Hooks the host calls on every panel; they do nothing unless overridden,
    // but for setTradeType, ignoreCurAccouunts and ignoreAccount.
    virtual void requestAccount(const nnservice::CAccountInfo& account);
    virtual void loadAccountGroupSettings();
    virtual void refreshAccounts();
    virtual void clear();
    virtual void onTimer(QFlags<ZR::ETimerUpdateFlag> flags);
    virtual void prepareActive();
    // Stores the trade type and retitles the window (not the dock tab).
    virtual void setTradeType(nnservice::EKoTraderType type);
    virtual void adjustTableWidth();
    virtual void moneyUnitChange();
    virtual void emptyStringChange();
    virtual void showRunningStatus(nnservice::EKoTraderType type);
    virtual void tradeVolumeSettingModify(int setting, int value);
    // Forgets every current account.
    virtual void ignoreCurAccouunts();
    // Forgets one current account.
    virtual void ignoreAccount(const std::string& key);
    // 0 by 0 unless overridden.
    virtual QSize getDefaultSize();
    virtual void setUIType(int type);

    nnservice::EKoTraderType tradeType() const;
    // Sets the window title and, when the parent is a dock tab page, its tab.
    void resetWindowTitle(const QString& title);

    // Lifecycle.
    bool isAcquired() const;
    void pendRelease();
    void testDoPendRelease();
    // Asks the host (UI_EVENT_RELEASE_PANEL) to release this panel.
    void deliverRelease();
    void setTemporary(bool temporary);
    bool isTemporary() const;
    // Whether this panel still exists; safe on a dangling pointer.
    bool iAmAlive() const;

    // Copies and accounts.
    void setCopyDelegate(ICopyDelegate* delegate);
    bool needRequestAccount(std::string key) const;

    // Trade types and rights.
    bool allowedInTradeType(nnservice::EKoTraderType type) const;
    bool hasAuthTradeType() const;

    // The panel catalogue.
    static bool getDockWidgetInfo(const QString& id, CDockWidgetInfo& info);
    static CDockWidgetInfo getDockWidgetInfo(const QString& id);
    static bool isCopiable(const QString& id);
    // Keeps the host base's per-panel isCopiable() visible next to the catalogue query.
    using VQ::IDockableWidget::isCopiable;
    static bool allowInTradeType(const QString& id, nnservice::EKoTraderType type);
    static bool hasAuthTradeType(const QString& id, nnservice::EKoTraderType type);
    // Every catalogue entry by identifier, for reading. s_dockWidgetInfo is the
    // same map; it stays public for hosts built against it.
    static const std::map<QString, CDockWidgetInfo>& dockWidgetInfos();

    static QSet<const ITradeDockableWidget*> s_aliveWidgets;
    static std::map<QString, CDockWidgetInfo> s_dockWidgetInfo;

    // Emitted once at the start of destruction, after the panel left the
    // live set; slots may use the pointer as a key only.
    boost::signals2::signal<void(ZR::ITradeDockableWidget*)> m_sigDestroyed;

Q_SIGNALS:
    void sig_showSettingPage(int);
    void sig_showSettingPageWithParam(int, QString);
    void sig_showSettingPageWithSubPage(int, int, QString);

protected:
    QFlags<nnservice::EKoTraderType> m_allowedTradeTypes;
    bool m_acquired;
    bool m_pendingRelease;
    nnservice::EKoTraderType m_tradeType;
    bool m_temporary;
    std::set<std::string> m_curAccounts;
    ICopyDelegate* m_copyDelegate;
};

} // namespace ZR
