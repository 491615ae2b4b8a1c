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

/// The base of every dockable trade panel.
///
/// A concrete panel implements restoreLayout() and saveLayout() and overrides
/// the hooks it needs; the host installs an ICopyDelegate so that getCopy() can
/// build copies. See [docs/panel.md](../../docs/panel.md).
///
/// The order of the fields and of the virtual operations below is part of the
/// binary interface: host panels compiled against this header depend on it.
class TRADEPANELS_EXPORT ITradeDockableWidget : public VQ::IDockableWidget
{
    Q_OBJECT
public:
    /// Builds a panel of kind \a id (a catalogue key such as "pst"). The
    /// caption is the kind's caption under trade type 0x1; \a info is read
    /// only here, for its copiable flag and allowed trade types.
    ITradeDockableWidget(QString id, int widgetId, const CDockWidgetInfo& info, QWidget* parent);
    /// Leaves the live set, emits m_sigDestroyed and, when the host logs at
    /// INFO, writes one log line.
    ~ITradeDockableWidget() override;

    /// The host base's onActive, then onTimer with no flags.
    void onActive() override;

    /// Marks the panel in use; cancels a pending release.
    void acquire() override;
    /// Clears both lifecycle flags, gives the widget number back to the dock
    /// window manager, detaches the panel from its parent and hides it. The
    /// panel is not deleted.
    void release() override;
    /// A copy built by the copy delegate, with this panel's trade type and the
    /// given widget number, handed the user's logged-in accounts that match
    /// the trade type through requestAccount(); null without a delegate or
    /// when the delegate builds none.
    VQ::IDockableWidget* getCopy(int widgetNumber) override;

    /// The widget identifier given to the constructor.
    int widgetID() const override;
    /// tradeType() as an int.
    int getTradeType() const override;

    // Hooks the host calls on every panel; they do nothing unless overridden,
    // but for setTradeType, ignoreCurAccouunts and ignoreAccount.

    /// An account the panel is to show: from getCopy() on a copy, or from the
    /// panel's own account selection. Test it with needRequestAccount() and
    /// record it in m_curAccounts.
    virtual void requestAccount(const nnservice::CAccountInfo& account);
    /// Hook: reload the panel's account group settings.
    virtual void loadAccountGroupSettings();
    /// Hook: refresh what the panel shows of its accounts.
    virtual void refreshAccounts();
    /// Hook: empty the panel's data.
    virtual void clear();
    /// Hook: periodic refresh; also called with no flags by onActive().
    virtual void onTimer(QFlags<ZR::ETimerUpdateFlag> flags);
    /// Hook: called before the panel becomes active.
    virtual void prepareActive();
    /// Stores the trade type and retitles the window (not the dock tab).
    virtual void setTradeType(nnservice::EKoTraderType type);
    /// Hook: fit the panel's table columns.
    virtual void adjustTableWidth();
    /// Hook: the user changed the money unit.
    virtual void moneyUnitChange();
    /// Hook: the user changed the text shown for empty values.
    virtual void emptyStringChange();
    /// Hook: show the running status of a trade type.
    virtual void showRunningStatus(nnservice::EKoTraderType type);
    /// Hook: a trade volume setting changed to \a value.
    virtual void tradeVolumeSettingModify(int setting, int value);
    /// Forgets every current account (empties m_curAccounts). Spelled with two "u".
    virtual void ignoreCurAccouunts();
    /// Forgets one current account; an unknown key changes nothing.
    virtual void ignoreAccount(const std::string& key);
    /// The panel's preferred size; 0 by 0 unless overridden.
    virtual QSize getDefaultSize();
    /// Hook: switch the panel's UI variant.
    virtual void setUIType(int type);

    /// The trade type the panel works under; 0x1 until setTradeType().
    nnservice::EKoTraderType tradeType() const;
    /// Sets the window title and, when the parent is a dock tab page, its tab.
    void resetWindowTitle(const QString& title);

    // Lifecycle.

    /// True between acquire() and release() or pendRelease().
    bool isAcquired() const;
    /// Defers a release: isAcquired() is false at once, and the next
    /// testDoPendRelease() releases, unless acquire() comes first.
    /// See [docs/panel.md](../../docs/panel.md).
    void pendRelease();
    /// Carries out a pending release by calling release(); does nothing when
    /// none is pending, so a second call after one pendRelease() is a no-op.
    /// See [docs/panel.md](../../docs/panel.md).
    void testDoPendRelease();
    /// Asks the host (UI_EVENT_RELEASE_PANEL) to release this panel.
    void deliverRelease();
    /// A mark for the host, false at construction; the library attaches no
    /// behaviour to it. See [docs/panel.md](../../docs/panel.md).
    void setTemporary(bool temporary);
    /// The mark set by setTemporary().
    bool isTemporary() const;
    /// Whether this panel still exists; safe on a dangling pointer.
    bool iAmAlive() const;

    // Copies and accounts.

    /// Installs the delegate that getCopy() builds copies with; not owned,
    /// null removes it.
    void setCopyDelegate(ICopyDelegate* delegate);
    /// True when \a key is not in m_curAccounts, that is, the account is new
    /// to the panel. See [docs/panel.md](../../docs/panel.md).
    bool needRequestAccount(std::string key) const;

    // Trade types and rights.

    /// Whether the panel may be shown under \a type: the kind's allowed
    /// types, narrowed for some kinds under the product and transfer-entry
    /// trade types. See [docs/panel.md](../../docs/panel.md).
    bool allowedInTradeType(nnservice::EKoTraderType type) const;
    /// Whether the user holds the right for one of the trade types the panel's
    /// kind allows.
    bool hasAuthTradeType() const;

    // The panel catalogue.

    /// Copies the catalogue record of \a id into \a info; false, with \a info
    /// unchanged, for an unknown identifier.
    static bool getDockWidgetInfo(const QString& id, CDockWidgetInfo& info);
    /// The catalogue record of \a id; a default record for an unknown one.
    static CDockWidgetInfo getDockWidgetInfo(const QString& id);
    /// Whether the catalogue lets panels of kind \a id be copied.
    static bool isCopiable(const QString& id);
    // Keeps the host base's per-panel isCopiable() visible next to the catalogue query.
    using VQ::IDockableWidget::isCopiable;
    /// Whether the catalogue allows kind \a id under trade type \a type; true
    /// for an unknown kind.
    static bool allowInTradeType(const QString& id, nnservice::EKoTraderType type);
    /// Whether the user holds the right for one of the allowed trade types of
    /// kind \a id; false for an unknown kind. \a type matters for one special
    /// case only ([docs/catalogue.md](../../docs/catalogue.md)).
    static bool hasAuthTradeType(const QString& id, nnservice::EKoTraderType type);
    /// Every catalogue entry by identifier, for reading. s_dockWidgetInfo is the
    /// same map; it stays public for hosts built against it.
    static const std::map<QString, CDockWidgetInfo>& dockWidgetInfos();

    /// The panels constructed and not yet destroyed, by address.
    static QSet<const ITradeDockableWidget*> s_aliveWidgets;
    /// The panel catalogue; read it through dockWidgetInfos().
    static std::map<QString, CDockWidgetInfo> s_dockWidgetInfo;

    /// Emitted once at the start of destruction, after the panel left the
    /// live set; slots may use the pointer as a key only. What a slot may
    /// delete: [docs/panel.md](../../docs/panel.md).
    boost::signals2::signal<void(ZR::ITradeDockableWidget*)> m_sigDestroyed;

Q_SIGNALS:
    /// Asks the host to open the settings page with that identifier (one of
    /// the values of SettingPageIds.h). The library never emits it, nor its
    /// two kin; panels do and the host connects to them. See [docs/panel.md](../../docs/panel.md).
    void sig_showSettingPage(int);
    /// As sig_showSettingPage(), with a parameter for the page; what it means
    /// is the host's.
    void sig_showSettingPageWithParam(int, QString);
    /// As sig_showSettingPage(), with a sub-page and a parameter; what they
    /// mean is the host's.
    void sig_showSettingPageWithSubPage(int, int, QString);

protected:
    /// The trade types the kind may be opened in, from the catalogue record.
    QFlags<nnservice::EKoTraderType> m_allowedTradeTypes;
    /// In use; written together with m_pendingRelease.
    bool m_acquired;
    /// A release waits for testDoPendRelease().
    bool m_pendingRelease;
    /// See tradeType().
    nnservice::EKoTraderType m_tradeType;
    /// See setTemporary().
    bool m_temporary;
    /// Keys of the accounts the panel has taken in. The base only reads and
    /// empties it; requestAccount() overrides insert the keys. See [docs/panel.md](../../docs/panel.md).
    std::set<std::string> m_curAccounts;
    /// See setCopyDelegate(); not owned.
    ICopyDelegate* m_copyDelegate;
};

} // namespace ZR
