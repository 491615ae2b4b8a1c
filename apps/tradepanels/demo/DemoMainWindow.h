#pragma once

#include "host/EKoTraderType.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QComboBox;
class QDialog;
class QLabel;
class QSettings;
class QTabWidget;

namespace ZR {
class CViewMessagesWidget;
} // namespace ZR

namespace tpdemo {

class CatalogueWindow;
class DemoPanel;
class DockAreas;
class MessageCentre;
class PanelChooser;
class PanelHost;
class SessionFile;
struct SessionState;

// The reference host: a terminal window whose dock area holds trade panels
// in dock tab pages, with a panel chooser, a trade-type chooser, the message
// centre's badge and the settings and catalogue windows. The panels
// themselves are the panel host's. It keeps its state in settings between
// runs when it is given some.
class DemoMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The dock area is split in this many tab widgets.
    static constexpr int AreaCount = 4;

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
    nnservice::EKoTraderType tradeType() const;

    // The panels, accounts, a data view or two and unread messages.
    void openStartLayout();

    // The profile file the state names (empty: the built-in sample).
    void setProfilePath(const QString& path) { m_profilePath = path; }
    // Where closing the window saves its state; null: nowhere. When the file
    // cannot be saved to, the status bar says so from now on.
    void setSessionFile(SessionFile* file);
    // Asked when closing could not save the state: true closes all the same,
    // false keeps the window open (the user may make room and close again).
    // Unset, the window closes.
    void setAskToCloseUnsaved(std::function<bool(const QString& problem)> ask) { m_askToCloseUnsaved = ask; }
    // The window as it is now, and the way back to it. restoreSession
    // rebuilds the tabs from the saved state (under the saved trade type
    // unless keepTradeType) and returns false, leaving the window as it was,
    // when nothing usable was saved; kinds that may not be opened under the
    // trade type are skipped with a note. A geometry that cannot be restored
    // on this screen gives way to the saved size, within the screen. From a
    // file, a state that left anything out makes the file keep a backup.
    SessionState captureSession() const;
    bool restoreSession(QSettings& settings, bool keepTradeType = false, const QString& fileName = QString());
    bool restoreSession(SessionFile& file, bool keepTradeType = false);
    bool saveSession(QSettings& settings);
    // False after closing failed to save the state to the session file;
    // saveProblem() says why.
    bool stateSaved() const { return m_saveProblem.isEmpty(); }
    QString saveProblem() const { return m_saveProblem; }
    // Shows a note in the status bar and keeps it for notes(). The status
    // bar shows one note, or how many there are; its tool tip lists them.
    void addNote(const QString& text);
    QStringList notes() const { return m_notes; }

    void addMessage(const QString& text);
    // Lists the messages and marks them read.
    void showMessages();
    void showCatalogue();

    // Read access for the program and tests.
    QList<DemoPanel*> openPanels() const;
    QTabWidget* area(int index) const;
    DockAreas* dockAreas() const { return m_docks; }
    PanelChooser* panelChooser() const { return m_chooser; }
    QComboBox* tradeTypeBox() const { return m_tradeTypes; }
    ZR::CViewMessagesWidget* messagesButton() const;
    QLabel* aliveLabel() const { return m_aliveLabel; }
    QStringList messages() const;
    int unreadMessages() const;
    // The page last asked for through sig_showSettingPage, -1 before.
    int lastSettingPage() const { return m_lastSettingPage; }
    QDialog* settingDialog() const;
    CatalogueWindow* catalogueWindow() const;
    // The window's actions by object name ("closeTabAction", ...).
    QAction* action(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildToolBar();
    void buildMenus();
    void buildStatusBar();
    void updateAliveCount();
    void updateWindowTitle();
    // What Tab visits, in order.
    QList<QWidget*> focusChain() const;
    void showSettingPage(int pageId);
    void restoreWindowGeometry(const SessionState& state, QStringList& notes);
    void showNotes();
    void openFromChooser(const QString& id);

    QString m_profileLabel;
    QString m_profilePath;
    SessionFile* m_sessionFile = nullptr;
    std::function<bool(const QString&)> m_askToCloseUnsaved;
    QString m_saveProblem;
    QLabel* m_notesLabel = nullptr;
    DockAreas* m_docks = nullptr;
    std::unique_ptr<PanelHost> m_host;
    MessageCentre* m_messages = nullptr;

    PanelChooser* m_chooser = nullptr;
    QComboBox* m_tradeTypes = nullptr;
    QLabel* m_tradeTypeLabel = nullptr;
    QLabel* m_aliveLabel = nullptr;
    QStringList m_notes;
    int m_lastSettingPage = -1;
    QPointer<QDialog> m_settingDialog;
    QPointer<CatalogueWindow> m_catalogue;
};

} // namespace tpdemo
