#include "apps/tradepanels/demo/DemoPanel.h"

#include "apps/tradepanels/demo/ReceivedAccountsModel.h"
#include "tradepanels/settings/SettingPageIds.h"

#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace tpdemo {

namespace {

constexpr int toolBarIconSize = 14;
// The received accounts show in a short list; it scrolls past that height.
constexpr int receivedListMaximumHeight = 96;

} // namespace

DemoPanel::DemoPanel(const QString& id, int widgetId, QWidget* parent)
    : ZR::ITradeDockableWidget(id, widgetId, getDockWidgetInfo(id), parent)
{
    setObjectName(QStringLiteral("panel_") + id);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("panelToolBar"));
    m_toolBar->setIconSize(QSize(toolBarIconSize, toolBarIconSize));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->setWindowTitle(tr("Panel tools"));
    QAction* settings = m_toolBar->addAction(tr("Settings"));
    settings->setObjectName(QStringLiteral("settingsAction"));
    settings->setToolTip(tr("Open this panel's settings page"));
    connect(settings, &QAction::triggered, this, [this] { Q_EMIT sig_showSettingPage(settingPage()); });
    QAction* copy = m_toolBar->addAction(tr("Copy"));
    copy->setObjectName(QStringLiteral("copyAction"));
    copy->setEnabled(isCopiable(id));
    copy->setToolTip(copy->isEnabled() ? tr("Open a copy of this panel in a new tab")
                                       : tr("This kind of panel cannot be copied"));
    connect(copy, &QAction::triggered, this, &DemoPanel::sig_copyRequested);
    // A tool bar's buttons take no focus; these are the panel's own
    // controls and Tab reaches them as it does the rest of the panel.
    for (QAction* action : {settings, copy}) {
        m_toolBar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    layout->addWidget(m_toolBar);

    // Below the tool bar the panel scrolls when the window is too small for
    // it (down to the window's minimum size, which fits a 960x540 screen):
    // its texts are never cut, and its tables fill what room there is.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("panelScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("panelContent"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(4);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(4);
    contentLayout->addLayout(m_body, 1);

    m_receivedTitle = new QLabel(tr("Accounts received:"), this);
    m_receivedTitle->setObjectName(QStringLiteral("sectionLabel"));
    m_receivedModel = new ReceivedAccountsModel(this);
    m_receivedList = new QListView(this);
    m_receivedList->setObjectName(QStringLiteral("receivedAccounts"));
    m_receivedList->setModel(m_receivedModel);
    m_receivedList->setAccessibleName(tr("Accounts received"));
    m_receivedList->setUniformItemSizes(true);
    m_receivedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_receivedList->setMaximumHeight(receivedListMaximumHeight);
    contentLayout->addWidget(m_receivedTitle);
    contentLayout->addWidget(m_receivedList);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    showReceived();
}

DemoPanel::~DemoPanel() = default;

void DemoPanel::restoreLayout(const QString& layout)
{
    const QJsonDocument document = QJsonDocument::fromJson(layout.toUtf8());
    // A layout of another kind, or none, leaves the panel as it is.
    if (!document.isObject() || document.object().value(QStringLiteral("kind")).toString() != id()) {
        return;
    }
    const QJsonObject object = document.object();
    // The trade type first: the choices of the state exist only under it.
    const QJsonValue type = object.value(QStringLiteral("tradeType"));
    if (type.isDouble()) {
        setTradeType(static_cast<nnservice::EKoTraderType>(type.toInt()));
    }
    applyState(object);
}

QString DemoPanel::saveLayout() const
{
    QJsonObject object = state();
    object.insert(QStringLiteral("kind"), id());
    object.insert(QStringLiteral("tradeType"), static_cast<int>(tradeType()));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void DemoPanel::requestAccount(const nnservice::CAccountInfo& account)
{
    std::string key = account.getKey();
    // A copy receives the host's accounts in their order, which is mostly
    // the keys' order: a key past the last one is new and goes in at the
    // end, without a search of the set.
    if (m_curAccounts.empty() || *m_curAccounts.rbegin() < key) {
        m_curAccounts.emplace_hint(m_curAccounts.end(), std::move(key));
    } else if (needRequestAccount(key)) {
        m_curAccounts.insert(std::move(key));
    } else {
        return;
    }
    m_receivedModel->append(account);
    showReceived();
}

void DemoPanel::ignoreCurAccouunts()
{
    ZR::ITradeDockableWidget::ignoreCurAccouunts();
    m_receivedModel->clear();
    showReceived();
}

QStringList DemoPanel::receivedAccounts() const
{
    return m_receivedModel->keys();
}

int DemoPanel::settingPage() const
{
    const QString kind = id();
    if (kind == QLatin1String("act")) {
        return ZR::ID_SETTING_NAVI_ACCOUNTGROUP;
    }
    if (kind == QLatin1String("odr")) {
        return ZR::ID_SETTING_NAVI_EXPORT_ORDER;
    }
    if (kind == QLatin1String("pst")) {
        return ZR::ID_SETTING_NAVI_EXPORT_POSITION;
    }
    if (kind == QLatin1String("dal")) {
        return ZR::ID_SETTING_NAVI_EXPORT_DEAL;
    }
    return ZR::ID_SETTING_NAVI_TRADE;
}

void DemoPanel::showReceived()
{
    const int received = m_receivedModel->rowCount();
    const bool any = received > 0;
    m_receivedTitle->setVisible(any);
    m_receivedList->setVisible(any);
    // A host sends its accounts one at a time, mostly before the panel is
    // shown (a copy gets every one before it has a tab): the count is
    // written when it can be seen, not once per account.
    m_receivedCountStale = !isVisible();
    if (!m_receivedCountStale) {
        m_receivedTitle->setText(tr("Accounts received: %1").arg(received));
    }
}

void DemoPanel::showEvent(QShowEvent* event)
{
    if (m_receivedCountStale) {
        showReceived();
    }
    ZR::ITradeDockableWidget::showEvent(event);
}

} // namespace tpdemo
