/*
 * Ties the demo's main window together: a chooser asks for panels, PanelHost opens, copies and
 * closes them, DockAreas shows them as tabs, and MessageCentre keeps the messages. The current
 * trade type lives in the host; the tool bar box, chooser, title and status bar are brought in
 * line by setTradeType. A start either restores a session or opens the start layout, after which
 * setSessionFile names the file that closeEvent saves to. Whatever could not be restored or saved
 * becomes a note, kept in the list behind the notes label.
 */
#include "apps/tradepanels/demo/DemoMainWindow.h"

#include "apps/tradepanels/demo/AccountsPanel.h"
#include "apps/tradepanels/demo/CatalogueWindow.h"
#include "apps/tradepanels/demo/DataViewPanel.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/DockAreas.h"
#include "apps/tradepanels/demo/MessageCentre.h"
#include "apps/tradepanels/demo/PanelChooser.h"
#include "apps/tradepanels/demo/PanelHost.h"
#include "apps/tradepanels/demo/ScreenFit.h"
#include "apps/tradepanels/demo/SessionFile.h"
#include "apps/tradepanels/demo/SessionState.h"
#include "apps/tradepanels/demo/SettingPageDialog.h"
#include "apps/tradepanels/demo/TradeTypeChoice.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"
#include "tradepanels/widgets/CViewMessagesWidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <utility>

namespace tpdemo {

namespace {

constexpr int chooserMinimumWidth = 230;
constexpr int tradeTypeBoxMinimumWidth = 150;
constexpr int tradeTypeBoxVisibleItems = 20;
// How long a passing remark stays in the status bar.
constexpr int remarkTimeoutMs = 5000;
// How long the notes of the start cover the status bar's labels; the
// notes label keeps them.
constexpr int notesTimeoutMs = 30000;

// The sample products the start layout's data views show.
constexpr int startOrdersProduct = 101;
constexpr int startPositionsProduct = 102;

// Plain text, so that markup characters in a profile label or a note show as typed.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The object name is the key by which action() finds the entry later. The first of the keys is the
// one the menu shows beside the text.
QAction* addMenuAction(QMenu* menu, const QString& name, const QString& text, const QList<QKeySequence>& keys)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    return action;
}

} // namespace

// captureSession counts up to the window's AreaCount while asking DockAreas for each area, so the
// two must agree.
static_assert(DemoMainWindow::AreaCount == DockAreas::AreaCount, "one count of areas");

// The order matters: the tool bar reads the trade type from the host, the menus connect to the
// chooser and the message centre, and the status bar takes in the message button. The title and
// the alive count come last because they write to labels that buildStatusBar creates.
DemoMainWindow::DemoMainWindow(const QString& profileLabel, nnservice::EKoTraderType tradeType,
                               QWidget* parent)
    : QMainWindow(parent), m_profileLabel(profileLabel)
{
    setObjectName(QStringLiteral("demoMainWindow"));

    m_chooser = new PanelChooser(this);
    m_chooser->setTradeType(tradeType);
    connect(m_chooser, &PanelChooser::openRequested, this, &DemoMainWindow::openFromChooser);
    auto* chooserDock = new QDockWidget(tr("Panels"), this);
    // saveState and restoreState recognise docks and tool bars by object name; renaming this one
    // loses its place in saved sessions.
    chooserDock->setObjectName(QStringLiteral("panelChooserDock"));
    // DockWidgetClosable is left out, so the panel list has no close button.
    chooserDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    chooserDock->setWidget(m_chooser);
    chooserDock->setMinimumWidth(chooserMinimumWidth);
    addDockWidget(Qt::LeftDockWidgetArea, chooserDock);

    m_docks = new DockAreas(this);
    setCentralWidget(m_docks);
    // The host is held by the window's own pointer and not as a child, so the destructor decides
    // when it goes.
    m_host = std::make_unique<PanelHost>(m_docks, tradeType);
    connect(m_host.get(), &PanelHost::aliveCountChanged, this, &DemoMainWindow::updateAliveCount);
    connect(m_host.get(), &PanelHost::settingPageRequested, this, &DemoMainWindow::showSettingPage);
    // The areas report a panel and the host reports a page number; both end in showSettingPage.
    connect(m_docks, &DockAreas::settingsRequested, this,
            [this](DemoPanel* panel) { showSettingPage(panel->settingPage()); });

    m_messages = new MessageCentre(this);
    buildToolBar();
    buildMenus();
    buildStatusBar();

    updateWindowTitle();
    updateAliveCount();
}

DemoMainWindow::~DemoMainWindow()
{
    // Before the panels, which go with the QWidget base.
    m_host.reset();
}

void DemoMainWindow::buildToolBar()
{
    auto* toolBar = addToolBar(tr("Main"));
    // buildMenus looks the tool bar up by this name, and the saved window state uses it too.
    toolBar->setObjectName(QStringLiteral("mainToolBar"));
    toolBar->setMovable(false);
    m_tradeTypes = new QComboBox(this);
    m_tradeTypes->setObjectName(QStringLiteral("tradeTypeChooser"));
    m_tradeTypes->setMinimumWidth(tradeTypeBoxMinimumWidth);
    m_tradeTypes->setMaxVisibleItems(tradeTypeBoxVisibleItems);
    const auto types = tradeTypeChoices();
    for (const nnservice::EKoTraderType type : types) {
        m_tradeTypes->addItem(tradeTypeText(type), static_cast<int>(type));
    }
    m_tradeTypes->setCurrentIndex(m_tradeTypes->findData(static_cast<int>(tradeType())));
    // Chosen by mouse or by key (Up, Down, typing): the combo box reports
    // both as activated, and not its own changes from setTradeType.
    connect(m_tradeTypes, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        setTradeType(static_cast<nnservice::EKoTraderType>(m_tradeTypes->itemData(index).toInt()));
    });
    auto* label = new QLabel(tr("&Trade type"), this);
    label->setObjectName(QStringLiteral("tradeTypeLabel"));
    label->setBuddy(m_tradeTypes);
    // One average character of space, so the gap grows with the font.
    label->setContentsMargins(label->fontMetrics().averageCharWidth(), 0, 0, 0);
    toolBar->addWidget(label);
    toolBar->addWidget(m_tradeTypes);
    toolBar->addSeparator();
}

void DemoMainWindow::buildMenus()
{
    QMenu* panels = menuBar()->addMenu(tr("&Panels"));
    QAction* find = addMenuAction(panels, QStringLiteral("findPanelAction"), tr("&Find panel"),
                                  {QKeySequence(QStringLiteral("Ctrl+F"))});
    // The chooser's parent is its dock widget. It is shown first, since a hidden search box could
    // not take the focus.
    connect(find, &QAction::triggered, m_chooser, [this] {
        m_chooser->parentWidget()->show();
        m_chooser->focusSearch();
    });
    QAction* copy = addMenuAction(panels, QStringLiteral("copyPanelAction"), tr("&Copy panel"),
                                  {QKeySequence(QStringLiteral("Ctrl+D"))});
    connect(copy, &QAction::triggered, this, [this] {
        DemoPanel* panel = m_docks->currentPanel();
        // Without a current panel the key does nothing; the remark is for a panel that is there
        // but gave no copy.
        if (panel && !copyPanel(panel)) {
            statusBar()->showMessage(tr("This kind of panel cannot be copied"), remarkTimeoutMs);
        }
    });
    QAction* close =
        addMenuAction(panels, QStringLiteral("closeTabAction"), tr("Close &tab"),
                      {QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(QStringLiteral("Ctrl+F4"))});
    connect(close, &QAction::triggered, this, [this] { closePanel(m_docks->currentPanel()); });
    panels->addSeparator();
    QAction* catalogue =
        addMenuAction(panels, QStringLiteral("catalogueAction"), tr("Panel c&atalogue..."), {});
    connect(catalogue, &QAction::triggered, this, &DemoMainWindow::showCatalogue);
    panels->addSeparator();
    // Ctrl+Q also where the platform names another key for Quit, or none.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    // Removed and then put in front, so that Ctrl+Q is listed once and is the key the menu shows.
    // Platform keys of just Ctrl+Q, or none at all, both give a list of that one key.
    quitKeys.removeAll(QKeySequence(QStringLiteral("Ctrl+Q")));
    quitKeys.prepend(QKeySequence(QStringLiteral("Ctrl+Q")));
    QAction* quit = addMenuAction(panels, QStringLiteral("quitAction"), tr("&Quit"), quitKeys);
    // Quitting goes through close(), so that closeEvent saves the state as it does for the
    // window's own close button.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    QAction* next = addMenuAction(
        window, QStringLiteral("nextTabAction"), tr("&Next tab"),
        {QKeySequence(QStringLiteral("Ctrl+Tab")), QKeySequence(QStringLiteral("Ctrl+PgDown"))});
    connect(next, &QAction::triggered, this, [this] { m_docks->stepTab(1); });
    // Shift+Tab arrives as Backtab; the shortcut map tries it as Shift+Tab
    // too, and a Backtab entry of its own would make the key ambiguous.
    QAction* previous = addMenuAction(
        window, QStringLiteral("previousTabAction"), tr("&Previous tab"),
        {QKeySequence(QStringLiteral("Ctrl+Shift+Tab")), QKeySequence(QStringLiteral("Ctrl+PgUp"))});
    connect(previous, &QAction::triggered, this, [this] { m_docks->stepTab(-1); });

    QMenu* messages = menuBar()->addMenu(tr("&Messages"));
    QAction* simulate =
        addMenuAction(messages, QStringLiteral("simulateMessageAction"), tr("&Simulate message"), {});
    connect(simulate, &QAction::triggered, m_messages, &MessageCentre::simulateMessage);
    QAction* show = addMenuAction(messages, QStringLiteral("showMessagesAction"), tr("S&how messages"), {});
    connect(show, &QAction::triggered, m_messages, &MessageCentre::showMessages);

    // Needs buildToolBar to have run, or there would be no tool bar to find. The actions are
    // shared with the menus and not copied, so both places trigger the same thing.
    QToolBar* toolBar = findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    toolBar->addAction(simulate);
    toolBar->addAction(catalogue);
}

// Widgets added with addWidget are covered while a message shows; the permanent ones on the right
// are not. The notes, the alive count and the message button therefore stay visible under a long
// note. The trade type label starts empty and is filled by updateWindowTitle.
void DemoMainWindow::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    m_tradeTypeLabel = plainLabel(QString(), this);
    statusBar()->addWidget(m_tradeTypeLabel);
    statusBar()->addWidget(plainLabel(tr("Profile: ") + m_profileLabel, this));
    m_aliveLabel = plainLabel(QString(), this);
    m_aliveLabel->setObjectName(QStringLiteral("aliveLabel"));
    m_notesLabel = plainLabel(QString(), this);
    m_notesLabel->setObjectName(QStringLiteral("notesLabel"));
    // Hidden until showNotes has a note to count.
    m_notesLabel->hide();
    statusBar()->addPermanentWidget(m_notesLabel);
    statusBar()->addPermanentWidget(m_aliveLabel);
    statusBar()->addPermanentWidget(m_messages->button());
}

DemoPanel* DemoMainWindow::openPanel(const QString& id, int area)
{
    return m_host->openPanel(id, area);
}

DemoPanel* DemoMainWindow::copyPanel(DemoPanel* panel)
{
    return m_host->copyPanel(panel);
}

void DemoMainWindow::closePanel(DemoPanel* panel)
{
    m_host->closePanel(panel);
}

// When no panel was opened, the focus stays in the chooser.
void DemoMainWindow::openFromChooser(const QString& id)
{
    if (DemoPanel* panel = openPanel(id)) {
        m_docks->focusPanel(panel);
    }
}

// The host goes first, because tradeType() and with it the title read from it. Moving the box does
// not come back here: it is connected through activated, which setCurrentIndex does not emit. A
// type the box does not list still takes effect, and the box keeps its old entry.
void DemoMainWindow::setTradeType(nnservice::EKoTraderType type)
{
    m_host->setTradeType(type);
    const int index = m_tradeTypes->findData(static_cast<int>(type));
    if (index >= 0 && index != m_tradeTypes->currentIndex()) {
        m_tradeTypes->setCurrentIndex(index);
    }
    m_chooser->setTradeType(type);
    updateWindowTitle();
}

nnservice::EKoTraderType DemoMainWindow::tradeType() const
{
    return m_host->tradeType();
}

// Used when no session was restored. The casts give null both for a panel that was not opened and
// for one of another class, and the step that sets it up is then skipped.
void DemoMainWindow::openStartLayout()
{
    if (auto* accounts = qobject_cast<AccountsPanel*>(openPanel(QStringLiteral("act"), 0))) {
        accounts->chooseGroup(QStringLiteral("股票组A"));
    }
    if (auto* orders = qobject_cast<DataViewPanel*>(openPanel(QStringLiteral("odr"), 1))) {
        orders->productBox()->setCurrentProduct(startOrdersProduct);
    }
    if (auto* positions = qobject_cast<DataViewPanel*>(openPanel(QStringLiteral("pst"), 2))) {
        positions->productBox()->setCurrentProduct(startPositionsProduct);
    }
    openPanel(QStringLiteral("dal"), 3);
    // A copy shows what the host sends a copy: the accounts it may use.
    copyPanel(openPanel(QStringLiteral("quograph"), 3));
    // Leaves the first area current, whichever one the openings above made current.
    m_docks->setCurrentArea(0);
    m_messages->addStartMessages();
}

// Collects what restoreSession reads back. The size and the maximized flag are kept beside the
// geometry because restoreWindowGeometry falls back on them when Qt refuses the geometry.
SessionState DemoMainWindow::captureSession() const
{
    SessionState state;
    state.geometry = saveGeometry();
    state.windowState = saveState();
    // The size the window has when not maximized, so that a maximized window does not save the
    // screen's size as its own.
    state.windowSize = normalGeometry().size();
    state.maximized = isMaximized();
    state.dockSizes = m_docks->saveSizes();
    state.tradeType = static_cast<int>(tradeType());
    state.profilePath = m_profilePath;
    state.currentArea = m_docks->currentArea();
    for (int a = 0; a < AreaCount; ++a) {
        const QTabWidget* tabs = m_docks->area(a);
        SessionState::Area area;
        for (int i = 0; i < tabs->count(); ++i) {
            if (const DemoPanel* panel = m_docks->panelAt(tabs, i)) {
                if (i == tabs->currentIndex()) {
                    // Counts panels and not tabs, as a tab without a panel is not saved. With such
                    // a tab first, then panels A and B and B current, the tab index is 2 but the
                    // saved value is 1. It is taken before the append, when the size is still this
                    // panel's own position.
                    area.currentTab = static_cast<int>(area.panels.size());
                }
                area.panels.append({panel->id(), panel->widgetNo(), static_cast<int>(panel->tradeType()),
                                    panel->saveLayout(), QString()});
            }
        }
        state.areas << area;
    }
    return state;
}

// Returns false only when the state could not be read, before the trade type or a panel is
// touched, so the caller can still open the start layout. Once the state is read the result is
// true, even if tabs were left out; those are told in the notes.
bool DemoMainWindow::restoreSession(QSettings& settings, bool keepTradeType, const QString& fileName)
{
    SessionState state;
    QString message;
    QStringList notes;
    if (!SessionState::read(settings, AreaCount, state, message, notes, fileName)) {
        // An empty message means there is nothing to tell, so no note is made.
        if (!message.isEmpty()) {
            addNote(message);
        }
        return false;
    }
    // Settled before the loop, because the checks, the captions and the opening of panels all go
    // by the current trade type. With keepTradeType the saved type is ignored, and the saved
    // panels are checked under the present one.
    if (!keepTradeType) {
        setTradeType(static_cast<nnservice::EKoTraderType>(state.tradeType));
    }
    const QString type = tradeTypeText(tradeType());
    for (int a = 0; a < state.areas.size(); ++a) {
        const SessionState::Area& area = state.areas.at(a);
        int current = -1;
        for (int i = 0; i < area.panels.size(); ++i) {
            const SessionState::Panel& saved = area.panels.at(i);
            // The notes name a panel by caption and kind, as in "Caption (odr)", or by the kind
            // alone when it has no caption under this trade type.
            const QString caption = ZR::getTitle(saved.kind, tradeType());
            const QString name =
                caption.isEmpty() ? saved.kind : QStringLiteral("%1 (%2)").arg(caption, saved.kind);
            // The checks run from unknown kind to trade type to rights, so each refused tab gets
            // one note with the first reason that holds.
            if (!ZR::ITradeDockableWidget::dockWidgetInfos().count(saved.kind)) {
                notes << tr("%1: panel kind %2 is unknown; its tab was not restored")
                             .arg(saved.key, saved.kind);
            } else if (!ZR::ITradeDockableWidget::allowInTradeType(saved.kind, tradeType())) {
                notes << tr("%1: %2 is not allowed under %3; its tab was not restored")
                             .arg(saved.key, name, type);
            } else if (!ZR::ITradeDockableWidget::hasAuthTradeType(saved.kind, tradeType())) {
                notes << tr("%1: no right for %2 under %3; its tab was not restored")
                             .arg(saved.key, name, type);
            } else if (DemoPanel* panel =
                           m_host->openPanel(saved.kind, a, saved.widgetNumber, saved.layout)) {
                // A saved number of 0 or less asks for no particular number, so a different one is
                // not worth a note.
                if (saved.widgetNumber > 0 && panel->widgetNo() != saved.widgetNumber) {
                    notes << tr("%1: widget number %2 is taken; the tab got number %3")
                                 .arg(saved.key)
                                 .arg(saved.widgetNumber)
                                 .arg(panel->widgetNo());
                }
                // Follows the last opened panel at or before the saved current one. With A, B and
                // C saved and B current (1), all opening gives tab 1; if B is refused, A's tab 0
                // stays chosen, as C (2) lies beyond. The new panel is taken to be the area's last
                // tab. If none qualifies, current stays -1 and the area keeps its own choice.
                if (i <= area.currentTab) {
                    current = m_docks->area(a)->count() - 1;
                }
            }
        }
        if (current >= 0) {
            m_docks->area(a)->setCurrentIndex(current);
        }
    }
    // Qt matches the saved state to docks and tool bars that already exist, which the constructor
    // has made by now. An empty state was simply not saved and is no damage.
    if (!state.windowState.isEmpty() && !restoreState(state.windowState)) {
        notes << tr("[window] state is damaged; the panel list keeps its place");
    }
    if (!state.dockSizes.isEmpty() && !m_docks->restoreSizes(state.dockSizes)) {
        notes << tr("[window] docks is damaged; the dock areas keep their sizes");
    }
    restoreWindowGeometry(state, notes);
    // Comes after the panels are open, so that opening them cannot change the restored choice.
    m_docks->setCurrentArea(state.currentArea);
    for (const QString& note : std::as_const(notes)) {
        addNote(note);
    }
    return true;
}

bool DemoMainWindow::restoreSession(SessionFile& file, bool keepTradeType)
{
    if (!file.saved()) {
        return false;
    }
    // Notes from before the restore do not count: with 2 notes here and 3 afterwards, one came
    // from this restore and the backup is kept. This also holds when the restore failed with a
    // message.
    const int before = static_cast<int>(m_notes.size());
    const bool restored = restoreSession(*file.saved(), keepTradeType, file.path());
    if (m_notes.size() > before) {
        // What the window left out stays in the backup, never lost by a save.
        file.keepBackup();
        addNote(tr("The next save keeps %1 as it is now in %2")
                    .arg(QDir::toNativeSeparators(file.path()), QDir::toNativeSeparators(file.backupPath())));
    }
    return restored;
}

void DemoMainWindow::restoreWindowGeometry(const SessionState& state, QStringList& notes)
{
    Q_UNUSED(notes);
    // QWidget refuses a geometry saved on a screen of another width (another
    // screen, another pixel density) or damaged; the size in
    // device-independent pixels still holds where it fits.
    if (!state.geometry.isEmpty() && restoreGeometry(state.geometry)) {
        // Only a normal window is moved or resized; a maximized or full-screen one takes its size
        // from the screen.
        if (!isMaximized() && !isFullScreen() && !liesInsideScreen(this)) {
            fitIntoScreen(this);
        }
        return;
    }
    if (state.windowSize.isValid()) {
        resize(state.windowSize);
    }
    fitIntoScreen(this);
    // Maximized last, so that the size set above is what the window returns to when it is restored
    // down.
    if (state.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// Writes to the settings given and not to the session file; a failure becomes a note.
bool DemoMainWindow::saveSession(QSettings& settings)
{
    QString message;
    if (!captureSession().write(settings, message)) {
        addNote(message);
        return false;
    }
    return true;
}

// The window keeps a plain pointer and does not delete it, so the file must outlive the window.
// With null, closing saves nothing.
void DemoMainWindow::setSessionFile(SessionFile* file)
{
    // Set before the note is added, as showNotes asks the file whether to put "State not saved" in
    // front of the count.
    m_sessionFile = file;
    if (file && !file->canSave()) {
        addNote(tr("This window's state will not be saved: %1").arg(file->saveProblem()));
    }
}

void DemoMainWindow::addNote(const QString& text)
{
    m_notes << text;
    showNotes();
}

// Needs at least one note, which addNote sees to by appending first. The status bar shows the
// oldest note, not the newest: with three it reads as the first note "and 2 more", while the label
// says "3 notes" and lists them all in its tool tip.
void DemoMainWindow::showNotes()
{
    // One readable line however many there are; the label keeps them when
    // the message has gone.
    const bool unsaved = (m_sessionFile && !m_sessionFile->canSave()) || !m_saveProblem.isEmpty();
    const QString count = m_notes.size() == 1 ? tr("1 note") : tr("%1 notes").arg(m_notes.size());
    m_notesLabel->setText(unsaved ? tr("State not saved · %1").arg(count) : count);
    m_notesLabel->setToolTip(m_notes.join(QLatin1Char('\n')));
    m_notesLabel->setVisible(!m_notes.isEmpty());
    statusBar()->showMessage(m_notes.size() == 1 ? m_notes.first()
                                                 : tr("%1 (and %2 more notes; the notes label lists them)")
                                                       .arg(m_notes.first())
                                                       .arg(m_notes.size() - 1),
                             notesTimeoutMs);
}

// Saves while the panels are still open, since their layouts are part of the state. When the save
// fails, the callback may keep the window open; without a callback, or when the file is in use
// elsewhere, it closes all the same.
void DemoMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_sessionFile) {
        QString message;
        if (m_sessionFile->save(captureSession(), message)) {
            m_saveProblem.clear();
        } else {
            // A second failed close adds no second note, though the kept problem is replaced by
            // the latest one. It is stored before addNote, which lets the notes label show the
            // state as unsaved.
            const bool first = m_saveProblem.isEmpty();
            m_saveProblem = message;
            if (first) {
                addNote(message);
            }
            // Another window's file is not this one's to fix.
            if (m_askToCloseUnsaved && !m_sessionFile->usedElsewhere() && !m_askToCloseUnsaved(message)) {
                // The window stays open with its catalogue untouched, and the next close tries to
                // save again.
                event->ignore();
                return;
            }
        }
    }
    // The other windows go with this one, so that the program ends.
    if (m_catalogue) {
        m_catalogue->close();
    }
    QMainWindow::closeEvent(event);
}

void DemoMainWindow::addMessage(const QString& text)
{
    m_messages->addMessage(text);
}

void DemoMainWindow::showMessages()
{
    m_messages->showMessages();
}

QList<DemoPanel*> DemoMainWindow::openPanels() const
{
    return m_host->panels();
}

QTabWidget* DemoMainWindow::area(int index) const
{
    return m_docks->area(index);
}

ZR::CViewMessagesWidget* DemoMainWindow::messagesButton() const
{
    return m_messages->button();
}

QStringList DemoMainWindow::messages() const
{
    return m_messages->messages();
}

int DemoMainWindow::unreadMessages() const
{
    return m_messages->unread();
}

QDialog* DemoMainWindow::settingDialog() const
{
    return m_settingDialog;
}

CatalogueWindow* DemoMainWindow::catalogueWindow() const
{
    return m_catalogue;
}

// Searches all descendants of the window by object name, so it finds menu entries too; an unknown
// name gives null.
QAction* DemoMainWindow::action(const QString& name) const
{
    return findChild<QAction*>(name);
}

void DemoMainWindow::showSettingPage(int pageId)
{
    m_lastSettingPage = pageId;
    // The previous dialog goes first, so at most one setting page is open; deleting null does
    // nothing.
    delete m_settingDialog.data();
    m_settingDialog = new SettingPageDialog(pageId, this);
    // Gives the dialog its real size before it is fitted into the screen.
    m_settingDialog->adjustSize();
    fitIntoScreen(m_settingDialog, this);
    m_settingDialog->show();
}

void DemoMainWindow::showCatalogue()
{
    if (!m_catalogue) {
        m_catalogue = new CatalogueWindow(m_profileLabel, this);
        m_catalogue->setAttribute(Qt::WA_DeleteOnClose);
        // It opens under the window's trade type; once open, it keeps the
        // one chosen in it.
        m_catalogue->setTradeType(tradeType());
        // Done only when the window is made, so that a catalogue the user has moved or resized
        // stays as it is when asked for again.
        fitIntoScreen(m_catalogue, this);
    }
    m_catalogue->show();
    // Brings a catalogue that is already open, perhaps behind other windows, to the front.
    m_catalogue->raise();
    m_catalogue->activateWindow();
}

void DemoMainWindow::updateAliveCount()
{
    // The set is a static one of the widget class, so this counts every widget registered there
    // and not just the tabs of this window.
    m_aliveLabel->setText(tr("Panels alive: %1").arg(ZR::ITradeDockableWidget::s_aliveWidgets.size()));
}

void DemoMainWindow::updateWindowTitle()
{
    const QString type = tradeTypeText(tradeType());
    setWindowTitle(tr("tradepanels demo — ") + type);
    m_tradeTypeLabel->setText(tr("Trade type: ") + type);
}

// Gives the full order, including widgets that cannot take the focus at the moment;
// focusNextPrevChild leaves those out.
QList<QWidget*> DemoMainWindow::focusChain() const
{
    QList<QWidget*> chain = {m_tradeTypes, m_chooser->searchBox(), m_chooser->list(),
                             m_chooser->openButton()};
    chain << m_docks->focusChain();
    chain << m_messages->button();
    return chain;
}

bool DemoMainWindow::focusNextPrevChild(bool next)
{
    // As the window reads: the trade type, the panel chooser, then the dock
    // areas left to right and top to bottom, then the message button; the
    // order widgets were made in does not follow the layout.
    QList<QWidget*> chain;
    const auto widgets = focusChain();
    for (QWidget* widget : widgets) {
        if (widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget;
        }
    }
    QWidget* focus = QApplication::focusWidget();
    // The widget itself, else the entry it is part of (a tab's close button
    // is the tab bar's child, and an entry of its own).
    int at = static_cast<int>(chain.indexOf(focus));
    // Runs only when the focus widget is not itself an entry, and stops at the first entry that
    // contains it. With no focus at all, at stays -1.
    for (int i = 0; i < chain.size() && at < 0; ++i) {
        if (chain.at(i)->isAncestorOf(focus)) {
            at = i;
        }
    }
    // With no usable entry, or with the focus on something outside the chain, Qt's own order
    // decides.
    if (chain.isEmpty() || (focus && at < 0)) {
        return QMainWindow::focusNextPrevChild(next);
    }
    const int count = static_cast<int>(chain.size());
    // Without a focus, Tab starts at the first entry and Shift+Tab at the last. Otherwise the step
    // wraps round; count is added because % keeps the sign. With 5 entries, back from 0 gives -1,
    // then 4, and forward from 4 gives 5, then 0.
    const int to = at < 0 ? (next ? 0 : count - 1) : ((at + (next ? 1 : -1)) % count + count) % count;
    // The reason is passed on because widgets act on it: a line edit selects its text when reached
    // by Tab.
    chain.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace tpdemo
