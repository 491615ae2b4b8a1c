#include "apps/tradepanels/demo/DemoMainWindow.h"

#include "apps/tradepanels/demo/AccountsPanel.h"
#include "apps/tradepanels/demo/CatalogueWindow.h"
#include "apps/tradepanels/demo/DataViewPanel.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/PanelChooser.h"
#include "apps/tradepanels/demo/PanelFactory.h"
#include "apps/tradepanels/demo/SettingPageNames.h"
#include "apps/tradepanels/demo/TradeTypeChoice.h"
#include "host/CDockTabPage.h"
#include "host/CDockWindowManager.h"
#include "host/CLayoutPage.h"
#include "host/standin/UiEventBus.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"
#include "tradepanels/widgets/CViewMessagesWidget.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tpdemo {

namespace {

// A new plausible message every so often, as a terminal's message centre
// would bring them.
constexpr int messageIntervalMs = 20000;

const char* const sampleMessages[] = {
    "委托已成交：600036 招商银行 买入 1000 股，成交价 35.42",
    "Risk check: order 20419 held for approval (limit 5,000,000)",
    "期货账户一 保证金占用率 78%，请注意风险",
    "撤单成功：000001 平安银行 卖出 500 股",
    "Account S-1003 logged out by the counter",
    "新股申购提醒：今日可申购 2 只新股",
    "行情服务器已切换至上海备用站点",
};

VQ::CDockWindowManager* dockWindowManager()
{
    return CSingletonT<VQ::CDockWindowManager>::instance();
}

// The tab caption: the kind's caption under the trade type, or its
// identifier for kinds that have no caption there (a tab is never blank).
QString captionFor(const QString& id, nnservice::EKoTraderType type)
{
    const QString caption = ZR::getTitle(id, type);
    return caption.isEmpty() ? id : caption;
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DemoMainWindow::DemoMainWindow(const QString& profileLabel, nnservice::EKoTraderType tradeType,
                               QWidget* parent)
    : QMainWindow(parent), m_profileLabel(profileLabel), m_tradeType(tradeType)
{
    setObjectName(QStringLiteral("demoMainWindow"));

    m_chooser = new PanelChooser(this);
    m_chooser->setTradeType(m_tradeType);
    connect(m_chooser, &PanelChooser::openRequested, this, [this](const QString& id) { openPanel(id); });
    auto* chooserDock = new QDockWidget(QStringLiteral("Panels 面板"), this);
    chooserDock->setObjectName(QStringLiteral("panelChooserDock"));
    chooserDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    chooserDock->setWidget(m_chooser);
    chooserDock->setMinimumWidth(230);
    addDockWidget(Qt::LeftDockWidgetArea, chooserDock);

    setCentralWidget(buildDockArea());
    buildMenus();

    m_tradeTypeLabel = plainLabel(QString(), this);
    statusBar()->addWidget(m_tradeTypeLabel);
    statusBar()->addWidget(plainLabel(QStringLiteral("Profile: ") + m_profileLabel, this));
    m_aliveLabel = plainLabel(QString(), this);
    m_aliveLabel->setObjectName(QStringLiteral("aliveLabel"));
    statusBar()->addPermanentWidget(m_aliveLabel);
    m_messagesButton = new ZR::CViewMessagesWidget(0, this);
    m_messagesButton->setObjectName(QStringLiteral("messagesButton"));
    m_messagesButton->setFixedSize(m_messagesButton->size().expandedTo(QSize(96, 24)));
    connect(m_messagesButton, &QPushButton::clicked, this, &DemoMainWindow::showMessages);
    statusBar()->addPermanentWidget(m_messagesButton);

    m_messageTimer = new QTimer(this);
    m_messageTimer->setInterval(messageIntervalMs);
    connect(m_messageTimer, &QTimer::timeout, this, &DemoMainWindow::simulateMessage);
    m_messageTimer->start();

    m_releaseSubscription = tradehost::UiEventBus::instance().subscribe(
        ReleaseEvent,
        [this](int, int widgetId, int, const QString& id, void*) { return releasePanel(widgetId, id); });

    updateWindowTitle();
    updateAliveCount();
}

DemoMainWindow::~DemoMainWindow()
{
    tradehost::UiEventBus::instance().unsubscribe(m_releaseSubscription);
    // The panels outlive this object's members otherwise (they go with the
    // QWidget base), so their destruction must no longer reach back here.
    for (auto& connection : m_destroyedConnections) {
        connection.disconnect();
    }
    m_destroyedConnections.clear();
    for (const QPointer<DemoPanel>& panel : m_released) {
        delete panel.data();
    }
}

QWidget* DemoMainWindow::buildDockArea()
{
    auto* columns = new QSplitter(Qt::Horizontal, this);
    columns->setObjectName(QStringLiteral("dockArea"));
    columns->setChildrenCollapsible(false);
    QSplitter* halves[2] = {new QSplitter(Qt::Vertical, columns), new QSplitter(Qt::Vertical, columns)};
    for (int i = 0; i < AreaCount; ++i) {
        auto* area = new QTabWidget(halves[i % 2]);
        area->setObjectName(QStringLiteral("dockArea%1").arg(i));
        area->setTabsClosable(true);
        area->setMovable(true);
        area->setDocumentMode(true);
        area->setElideMode(Qt::ElideRight);
        area->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QTabWidget::tabCloseRequested, this, [this, area](int index) {
            if (DemoPanel* panel = panelAt(area, index)) {
                closePanel(panel);
            }
        });
        connect(area, &QTabWidget::tabBarClicked, this, [this, i] { m_currentArea = i; });
        connect(area->tabBar(), &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& pos) { showTabMenu(area, pos); });
        m_areas << area;
    }
    for (QSplitter* half : halves) {
        half->setChildrenCollapsible(false);
    }
    return columns;
}

void DemoMainWindow::buildMenus()
{
    auto* toolBar = addToolBar(QStringLiteral("Main"));
    toolBar->setObjectName(QStringLiteral("mainToolBar"));
    toolBar->setMovable(false);
    toolBar->addWidget(plainLabel(QStringLiteral("  交易类型 Trade type  "), this));
    m_tradeTypes = new QComboBox(this);
    m_tradeTypes->setObjectName(QStringLiteral("tradeTypeBox"));
    m_tradeTypes->setMinimumWidth(150);
    m_tradeTypes->setMaxVisibleItems(20);
    for (const nnservice::EKoTraderType type : tradeTypeChoices()) {
        m_tradeTypes->addItem(QStringLiteral("%1  (%2)").arg(tradeTypeLabel(type), hexText(type)),
                              static_cast<int>(type));
    }
    m_tradeTypes->setCurrentIndex(m_tradeTypes->findData(static_cast<int>(m_tradeType)));
    connect(m_tradeTypes, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        setTradeType(static_cast<nnservice::EKoTraderType>(m_tradeTypes->itemData(index).toInt()));
    });
    toolBar->addWidget(m_tradeTypes);
    toolBar->addSeparator();

    QMenu* panels = menuBar()->addMenu(QStringLiteral("&Panels"));
    QAction* catalogue =
        panels->addAction(QStringLiteral("Panel &catalogue..."), this, &DemoMainWindow::showCatalogue);
    panels->addSeparator();
    panels->addAction(QStringLiteral("&Quit"), this, &QWidget::close, QKeySequence::Quit);
    QMenu* messages = menuBar()->addMenu(QStringLiteral("&Messages"));
    QAction* simulate =
        messages->addAction(QStringLiteral("&Simulate message"), this, &DemoMainWindow::simulateMessage);
    simulate->setObjectName(QStringLiteral("simulateMessageAction"));
    messages->addAction(QStringLiteral("&Show messages"), this, &DemoMainWindow::showMessages);
    toolBar->addAction(simulate);
    toolBar->addAction(catalogue);
}

DemoPanel* DemoMainWindow::openPanel(const QString& id, int area)
{
    if (!ZR::ITradeDockableWidget::allowInTradeType(id, m_tradeType) ||
        !ZR::ITradeDockableWidget::hasAuthTradeType(id, m_tradeType)) {
        return nullptr;
    }
    DemoPanel* panel = createPanel(id, m_nextWidgetId++);
    panel->setWidgetNo(dockWindowManager()->takeWidgetNo(m_tradeType, id));
    panel->setTradeType(m_tradeType);
    QTabWidget* target = m_areas.value(area, m_areas.value(m_currentArea));
    installPanel(panel, target, target->count());
    return panel;
}

DemoPanel* DemoMainWindow::copyPanel(DemoPanel* panel)
{
    if (!panel || !ZR::ITradeDockableWidget::isCopiable(panel->id())) {
        return nullptr;
    }
    const int number = dockWindowManager()->takeWidgetNo(panel->tradeType(), panel->id());
    m_copySource = panel;
    VQ::IDockableWidget* copy = panel->getCopy(number);
    m_copySource = nullptr;
    auto* demoCopy = dynamic_cast<DemoPanel*>(copy);
    if (!demoCopy) {
        delete copy;
        dockWindowManager()->removeWidgetNo(number, panel->tradeType(), panel->id(), 0);
        return nullptr;
    }
    QTabWidget* target = m_areas.first();
    int index = 0;
    for (QTabWidget* area : m_areas) {
        for (int i = 0; i < area->count(); ++i) {
            if (panelAt(area, i) == panel) {
                target = area;
                index = i + 1;
            }
        }
    }
    installPanel(demoCopy, target, index);
    return demoCopy;
}

ZR::ITradeDockableWidget* DemoMainWindow::createCopy(int widgetNumber, const VQ::CLayoutPage& page,
                                                     int tradeTypeMask)
{
    Q_UNUSED(widgetNumber); // the panel base sets it on the copy
    Q_UNUSED(tradeTypeMask);
    if (!ZR::ITradeDockableWidget::dockWidgetInfos().count(page.m_qsId)) {
        return nullptr;
    }
    DemoPanel* copy = createPanel(page.m_qsId, m_nextWidgetId++);
    // The selectors follow the source's trade type before its layout is
    // restored, so that the restored choices exist in their lists.
    if (m_copySource) {
        copy->setTradeType(m_copySource->tradeType());
    }
    copy->restoreLayout(page.m_qsLayout);
    return copy;
}

void DemoMainWindow::installPanel(DemoPanel* panel, QTabWidget* area, int index)
{
    panel->setCopyDelegate(this);
    connect(panel, &ZR::ITradeDockableWidget::sig_showSettingPage, this, &DemoMainWindow::showSettingPage);
    connect(panel, &DemoPanel::sig_copyRequested, this, [this, panel] { copyPanel(panel); });
    m_destroyedConnections.insert(panel,
                                  panel->m_sigDestroyed.connect([this](ZR::ITradeDockableWidget* gone) {
                                      // The panel's own parts are gone by now: the pointer is only a key.
                                      m_destroyedConnections.remove(gone);
                                      updateAliveCount();
                                  }));

    auto* page = new VQ::CDockTabPage;
    page->setWidget(panel);
    const int at = area->insertTab(index, page, QString());
    panel->resetWindowTitle(captionFor(panel->id(), panel->tradeType()));
    area->setTabToolTip(at, QStringLiteral("%1 · widget %2 · number %3")
                                .arg(panel->id())
                                .arg(panel->widgetID())
                                .arg(panel->widgetNo()));
    // A quiet close button instead of the style's; it asks like the tab does.
    auto* close = new QToolButton(area);
    close->setObjectName(QStringLiteral("tabCloseButton"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QStringLiteral("Close"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this, panel] { closePanel(panel); });
    area->tabBar()->setTabButton(at, QTabBar::RightSide, close);
    area->setCurrentIndex(at);
    panel->acquire();
    m_panels << panel;
    m_currentArea = std::max(0, static_cast<int>(m_areas.indexOf(area)));
    updateAliveCount();
}

void DemoMainWindow::closePanel(DemoPanel* panel)
{
    if (panel && m_panels.contains(panel)) {
        panel->deliverRelease();
    }
}

bool DemoMainWindow::releasePanel(int widgetId, const QString& id)
{
    DemoPanel* panel = nullptr;
    for (DemoPanel* candidate : m_panels) {
        if (candidate->widgetID() == widgetId && candidate->id() == id) {
            panel = candidate;
        }
    }
    if (!panel) {
        return false; // another host part's panel
    }
    QWidget* page = panel->parentWidget();
    panel->release(); // number back, detached, hidden
    for (QTabWidget* area : m_areas) {
        const int index = area->indexOf(page);
        if (index >= 0) {
            area->removeTab(index);
        }
    }
    if (page) {
        page->deleteLater();
    }
    m_panels.removeAll(panel);
    m_released.removeAll(QPointer<DemoPanel>());
    m_released << panel;
    panel->deleteLater();
    updateAliveCount();
    return true;
}

void DemoMainWindow::setTradeType(nnservice::EKoTraderType type)
{
    m_tradeType = type;
    const int index = m_tradeTypes->findData(static_cast<int>(type));
    if (index >= 0 && index != m_tradeTypes->currentIndex()) {
        m_tradeTypes->setCurrentIndex(index);
    }
    m_chooser->setTradeType(type);
    for (DemoPanel* panel : m_panels) {
        panel->setTradeType(type);
        panel->resetWindowTitle(captionFor(panel->id(), type));
    }
    updateWindowTitle();
}

void DemoMainWindow::openStartLayout()
{
    if (auto* accounts = qobject_cast<AccountsPanel*>(openPanel(QStringLiteral("act"), 0))) {
        accounts->chooseGroup(QStringLiteral("股票组A"));
    }
    if (auto* orders = qobject_cast<DataViewPanel*>(openPanel(QStringLiteral("odr"), 1))) {
        orders->productBox()->setCurrentProduct(101);
    }
    if (auto* positions = qobject_cast<DataViewPanel*>(openPanel(QStringLiteral("pst"), 2))) {
        positions->productBox()->setCurrentProduct(102);
    }
    openPanel(QStringLiteral("dal"), 3);
    // A copy shows what the host sends a copy: the accounts it may use.
    copyPanel(openPanel(QStringLiteral("quograph"), 3));
    m_currentArea = 0;
    addMessage(QString::fromUtf8(sampleMessages[0]));
    addMessage(QString::fromUtf8(sampleMessages[1]));
    addMessage(QString::fromUtf8(sampleMessages[2]));
    m_simulated = 3;
}

void DemoMainWindow::addMessage(const QString& text)
{
    m_messages << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss  ")) + text;
    ++m_unread;
    m_messagesButton->setMessageNum(m_unread);
    if (m_messageList) {
        m_messageList->addItem(m_messages.last());
    }
}

void DemoMainWindow::simulateMessage()
{
    const int count = static_cast<int>(sizeof(sampleMessages) / sizeof(sampleMessages[0]));
    addMessage(QString::fromUtf8(sampleMessages[m_simulated++ % count]));
}

void DemoMainWindow::showMessages()
{
    if (!m_messageDialog) {
        m_messageDialog = new QDialog(this);
        m_messageDialog->setObjectName(QStringLiteral("messageDialog"));
        m_messageDialog->setWindowTitle(QStringLiteral("消息 Messages"));
        m_messageDialog->resize(520, 320);
        auto* layout = new QVBoxLayout(m_messageDialog);
        m_messageList = new QListWidget(m_messageDialog);
        layout->addWidget(m_messageList);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_messageDialog);
        connect(buttons, &QDialogButtonBox::rejected, m_messageDialog.data(), &QDialog::close);
        layout->addWidget(buttons);
    }
    m_messageList->clear();
    m_messageList->addItems(m_messages);
    m_messageList->scrollToBottom();
    m_unread = 0;
    m_messagesButton->setMessageNum(0);
    m_messageDialog->show();
    m_messageDialog->raise();
}

void DemoMainWindow::showSettingPage(int pageId)
{
    m_lastSettingPage = pageId;
    const QString name = settingPageName(pageId);
    delete m_settingDialog.data();
    m_settingDialog = new QDialog(this);
    m_settingDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_settingDialog->setObjectName(QStringLiteral("settingDialog"));
    m_settingDialog->setWindowTitle(QStringLiteral("设置 Settings"));
    auto* layout = new QVBoxLayout(m_settingDialog);
    QLabel* text = plainLabel(QStringLiteral("Settings page %1\n%2")
                                  .arg(pageId)
                                  .arg(name.isEmpty() ? QStringLiteral("(no page of that id here)") : name),
                              m_settingDialog);
    text->setObjectName(QStringLiteral("settingPageText"));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, m_settingDialog);
    connect(buttons, &QDialogButtonBox::rejected, m_settingDialog.data(), &QDialog::close);
    layout->addWidget(buttons);
    m_settingDialog->show();
}

void DemoMainWindow::showTabMenu(QTabWidget* area, const QPoint& pos)
{
    DemoPanel* panel = panelAt(area, area->tabBar()->tabAt(pos));
    if (!panel) {
        return;
    }
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Copy panel"));
    copy->setEnabled(ZR::ITradeDockableWidget::isCopiable(panel->id()));
    QAction* settings = menu.addAction(QStringLiteral("Settings..."));
    menu.addSeparator();
    QAction* close = menu.addAction(QStringLiteral("Close"));
    QAction* chosen = menu.exec(area->tabBar()->mapToGlobal(pos));
    // The menu ran an event loop: the panel may be gone.
    if (!m_panels.contains(panel)) {
        return;
    }
    if (chosen == copy) {
        copyPanel(panel);
    } else if (chosen == settings) {
        showSettingPage(panel->settingPage());
    } else if (chosen == close) {
        closePanel(panel);
    }
}

void DemoMainWindow::showCatalogue()
{
    if (!m_catalogue) {
        m_catalogue = new tpcli::CatalogueWindow(m_profileLabel, this);
        m_catalogue->setWindowFlag(Qt::Window);
        m_catalogue->setAttribute(Qt::WA_DeleteOnClose);
        m_catalogue->resize(1000, 640);
    }
    m_catalogue->show();
    m_catalogue->raise();
}

void DemoMainWindow::updateAliveCount()
{
    m_aliveLabel->setText(
        QStringLiteral("Panels alive: %1").arg(ZR::ITradeDockableWidget::s_aliveWidgets.size()));
}

void DemoMainWindow::updateWindowTitle()
{
    const QString type = QStringLiteral("%1 (%2)").arg(tradeTypeLabel(m_tradeType), hexText(m_tradeType));
    setWindowTitle(QStringLiteral("tradepanels demo — ") + type);
    m_tradeTypeLabel->setText(QStringLiteral("交易类型 ") + type);
}

DemoPanel* DemoMainWindow::panelAt(QTabWidget* area, int index) const
{
    auto* page = qobject_cast<VQ::CDockTabPage*>(area->widget(index));
    return page ? dynamic_cast<DemoPanel*>(page->widget()) : nullptr;
}

} // namespace tpdemo
