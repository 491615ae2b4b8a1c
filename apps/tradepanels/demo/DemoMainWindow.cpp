#include "apps/tradepanels/demo/DemoMainWindow.h"

#include "apps/tradepanels/demo/AccountsPanel.h"
#include "apps/tradepanels/demo/CatalogueWindow.h"
#include "apps/tradepanels/demo/DataViewPanel.h"
#include "apps/tradepanels/demo/DemoPanel.h"
#include "apps/tradepanels/demo/DockAreas.h"
#include "apps/tradepanels/demo/MessageCentre.h"
#include "apps/tradepanels/demo/PanelChooser.h"
#include "apps/tradepanels/demo/PanelHost.h"
#include "apps/tradepanels/demo/SettingPageDialog.h"
#include "apps/tradepanels/demo/TradeTypeChoice.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"
#include "tradepanels/widgets/CViewMessagesWidget.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace tpdemo {

namespace {

constexpr int chooserMinimumWidth = 230;
constexpr int tradeTypeBoxMinimumWidth = 150;
constexpr int tradeTypeBoxVisibleItems = 20;

// The sample products the start layout's data views show.
constexpr int startOrdersProduct = 101;
constexpr int startPositionsProduct = 102;

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

static_assert(DemoMainWindow::AreaCount == DockAreas::AreaCount, "one count of areas");

DemoMainWindow::DemoMainWindow(const QString& profileLabel, nnservice::EKoTraderType tradeType,
                               QWidget* parent)
    : QMainWindow(parent), m_profileLabel(profileLabel)
{
    setObjectName(QStringLiteral("demoMainWindow"));

    m_chooser = new PanelChooser(this);
    m_chooser->setTradeType(tradeType);
    connect(m_chooser, &PanelChooser::openRequested, this, [this](const QString& id) { openPanel(id); });
    auto* chooserDock = new QDockWidget(QStringLiteral("Panels 面板"), this);
    chooserDock->setObjectName(QStringLiteral("panelChooserDock"));
    chooserDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    chooserDock->setWidget(m_chooser);
    chooserDock->setMinimumWidth(chooserMinimumWidth);
    addDockWidget(Qt::LeftDockWidgetArea, chooserDock);

    m_docks = new DockAreas(this);
    setCentralWidget(m_docks);
    m_host = std::make_unique<PanelHost>(m_docks, tradeType);
    connect(m_host.get(), &PanelHost::aliveCountChanged, this, &DemoMainWindow::updateAliveCount);
    connect(m_host.get(), &PanelHost::settingPageRequested, this, &DemoMainWindow::showSettingPage);
    connect(m_docks, &DockAreas::settingsRequested, this,
            [this](DemoPanel* panel) { showSettingPage(panel->settingPage()); });

    m_messages = new MessageCentre(this);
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

void DemoMainWindow::buildMenus()
{
    auto* toolBar = addToolBar(QStringLiteral("Main"));
    toolBar->setObjectName(QStringLiteral("mainToolBar"));
    toolBar->setMovable(false);
    toolBar->addWidget(plainLabel(QStringLiteral("  交易类型 Trade type  "), this));
    m_tradeTypes = new QComboBox(this);
    m_tradeTypes->setObjectName(QStringLiteral("tradeTypeChooser"));
    m_tradeTypes->setMinimumWidth(tradeTypeBoxMinimumWidth);
    m_tradeTypes->setMaxVisibleItems(tradeTypeBoxVisibleItems);
    for (const nnservice::EKoTraderType type : tradeTypeChoices()) {
        m_tradeTypes->addItem(QStringLiteral("%1  (%2)").arg(tradeTypeLabel(type), hexText(type)),
                              static_cast<int>(type));
    }
    m_tradeTypes->setCurrentIndex(m_tradeTypes->findData(static_cast<int>(tradeType())));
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
        messages->addAction(QStringLiteral("&Simulate message"), m_messages, &MessageCentre::simulateMessage);
    simulate->setObjectName(QStringLiteral("simulateMessageAction"));
    messages->addAction(QStringLiteral("&Show messages"), m_messages, &MessageCentre::showMessages);
    toolBar->addAction(simulate);
    toolBar->addAction(catalogue);
}

void DemoMainWindow::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    m_tradeTypeLabel = plainLabel(QString(), this);
    statusBar()->addWidget(m_tradeTypeLabel);
    statusBar()->addWidget(plainLabel(QStringLiteral("Profile: ") + m_profileLabel, this));
    m_aliveLabel = plainLabel(QString(), this);
    m_aliveLabel->setObjectName(QStringLiteral("aliveLabel"));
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

void DemoMainWindow::setTradeType(nnservice::EKoTraderType type)
{
    const int index = m_tradeTypes->findData(static_cast<int>(type));
    if (index >= 0 && index != m_tradeTypes->currentIndex()) {
        m_tradeTypes->setCurrentIndex(index);
    }
    m_chooser->setTradeType(type);
    m_host->setTradeType(type);
    updateWindowTitle();
}

nnservice::EKoTraderType DemoMainWindow::tradeType() const
{
    return m_host->tradeType();
}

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
    m_docks->setCurrentArea(0);
    m_messages->addStartMessages();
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

void DemoMainWindow::showSettingPage(int pageId)
{
    m_lastSettingPage = pageId;
    delete m_settingDialog.data();
    m_settingDialog = new SettingPageDialog(pageId, this);
    m_settingDialog->show();
}

void DemoMainWindow::showCatalogue()
{
    if (!m_catalogue) {
        m_catalogue = new tpcli::CatalogueWindow(m_profileLabel, this);
        m_catalogue->setAttribute(Qt::WA_DeleteOnClose);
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
    const QString type = QStringLiteral("%1 (%2)").arg(tradeTypeLabel(tradeType()), hexText(tradeType()));
    setWindowTitle(QStringLiteral("tradepanels demo — ") + type);
    m_tradeTypeLabel->setText(QStringLiteral("交易类型 ") + type);
}

} // namespace tpdemo
