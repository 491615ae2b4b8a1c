#include "tradepanels/panel/ITradeDockableWidget.h"

#include "host/CAccount.h"
#include "host/CDockTabPage.h"
#include "host/CDockWindowManager.h"
#include "host/CEnv.h"
#include "host/CLayoutPage.h"
#include "host/CLogCenter.h"
#include "host/CSingletonT.h"
#include "host/CUserConfig.h"
#include "host/EBrokerLoginStatus.h"
#include "host/IVelmarAdaptor.h"
#include "host/NNStdLogger.h"
#include "host/TradeTypeRights.h"
#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/catalogue/TradeTypeAuth_p.h"
#include "tradepanels/panel/ICopyDelegate.h"

#include <QPointer>

#include <log4cxx/level.h>
#include <log4cxx/spi/location/locationinfo.h>

namespace ZR {

namespace {

// Trade types a copy may be opened in: 0x1 to 0x20000000 except 0x40000
// and 0x80000.
constexpr int kCopyTradeTypeMask = 0x3ff3ffff;

bool isOneOf(const QString& id, std::initializer_list<const char*> ids)
{
    for (const char* candidate : ids) {
        if (id == QLatin1String(candidate)) {
            return true;
        }
    }
    return false;
}

// The text with every lone surrogate replaced by U+FFFD. log4cxx decodes a
// wide string as UTF-16 on Windows and as UTF-32 elsewhere, and the two
// write a lone surrogate differently ("?" and U+FFFD); well-formed text
// gives the same bytes on both. UTF-8 has no form for a lone surrogate, so
// the replacement character is as close as the log can come.
QString wellFormed(const QString& text)
{
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            out[i] = QChar::ReplacementCharacter; // detaches only here
        }
    }
    return out;
}

} // namespace

QSet<const ITradeDockableWidget*> ITradeDockableWidget::s_aliveWidgets;

ITradeDockableWidget::ITradeDockableWidget(QString id, int widgetId, const CDockWidgetInfo& info,
                                           QWidget* parent)
    // The caption is always the one of trade type 0x1; setTradeType retitles later.
    : VQ::IDockableWidget(info.m_copiable, id, ZR::getTitle(id, nnservice::TRADER_TYPE_STOCK), parent,
                          widgetId, true),
      m_sigDestroyed(), m_allowedTradeTypes(info.m_tradeTypes), m_acquired(false), m_pendingRelease(false),
      m_tradeType(nnservice::TRADER_TYPE_STOCK), m_temporary(false), m_curAccounts(), m_copyDelegate(nullptr)
{
    s_aliveWidgets.insert(this);
}

ITradeDockableWidget::~ITradeDockableWidget()
{
    // First, so that slots of m_sigDestroyed already see the panel as gone.
    s_aliveWidgets.remove(this);
    m_sigDestroyed(this);

    if (!CSingletonT<CLogCenter>::instance()->logEnabled()) {
        return;
    }
    const log4cxx::LoggerPtr& logger = g_NNStdLogger;
    if (!logger || !logger->isInfoEnabled()) {
        return;
    }
    const log4cxx::LevelPtr level = log4cxx::Level::toLevel(log4cxx::Level::INFO_INT);
    if (!level) {
        return;
    }
    // The derived parts are gone: read the identifiers from the host base's
    // state, not through virtual calls. The text goes to log4cxx as a wide
    // string: a narrow one is decoded with the C library's locale, and under
    // the "C" locale (Windows' default) a non-ASCII identifier would arrive
    // as question marks.
    const QString text =
        QStringLiteral("[ITradeDockableWidget destruct] tradeType: %1, qsId: %2, widgetId: %3")
            .arg(QString::number(static_cast<int>(m_tradeType)), wellFormed(VQ::IDockableWidget::id()),
                 QString::number(m_widgetId));
    logger->forcedLog(level, text.toStdWString(),
                      log4cxx::spi::LocationInfo("ITradeDockableWidget", "ITradeDockableWidget",
                                                 "ZR::ITradeDockableWidget::~ITradeDockableWidget()",
                                                 __LINE__));
}

void ITradeDockableWidget::onActive()
{
    // The host's handling may close the panel; Qt's widgets check the same
    // way after calling out.
    const QPointer<ITradeDockableWidget> self(this);
    VQ::CBaseWidget::onActive();
    if (self) {
        onTimer({});
    }
}

void ITradeDockableWidget::acquire()
{
    m_acquired = true;
    m_pendingRelease = false;
}

void ITradeDockableWidget::release()
{
    m_acquired = false;
    m_pendingRelease = false;
    const QString panelId = id();
    // The host's manager may close the panel as it takes the number back.
    const QPointer<ITradeDockableWidget> self(this);
    CSingletonT<VQ::CDockWindowManager>::instance()->removeWidgetNo(widgetNo(), m_tradeType, panelId,
                                                                    widgetID());
    if (!self) {
        return;
    }
    setParent(nullptr);
    hide();
}

VQ::IDockableWidget* ITradeDockableWidget::getCopy(int widgetNumber)
{
    VQ::CLayoutPage page;
    page.m_qsId = id();
    page.m_qsLayout = saveLayout();

    if (!m_copyDelegate) {
        return nullptr;
    }
    // Read first: the host's code below may delete this panel; the copy then
    // still gets its accounts, as nothing after this line reads the panel.
    const nnservice::EKoTraderType tradeType = m_tradeType;
    ITradeDockableWidget* copy = m_copyDelegate->createCopy(widgetNumber, page, kCopyTradeTypeMask);
    if (!copy) {
        return nullptr;
    }
    copy->setWidgetNo(widgetNumber);
    // Set directly: the copy keeps the caption it was built with.
    copy->m_tradeType = tradeType;

    // The host may delete the copy too (from its requestAccount, say): then
    // there is no copy to return.
    const QPointer<ITradeDockableWidget> guardedCopy(copy);
    const QVector<boost::shared_ptr<CAccount>> accounts = ZR::getUserConfig()->getAccountDatas();
    for (const boost::shared_ptr<CAccount>& account : accounts) {
        if (!account) {
            continue;
        }
        if (!ZR::isBrokerTypeMatchTradeType(account->m_nBrokerType, tradeType, ZR::BTMTT_DEFAULT)) {
            continue;
        }
        const nnservice::EBROKER_LOGIN_STATUS status =
            CSingletonT<ZR::CEnv>::instance()->getVelmarAdaptor()->getBrokerLoginStatus(account->getKey());
        if (!nnservice::isLoginStatusReady(status)) {
            continue;
        }
        if (!guardedCopy) {
            return nullptr;
        }
        copy->requestAccount(account->toInfo());
    }
    return guardedCopy.data();
}

int ITradeDockableWidget::widgetID() const
{
    return m_widgetId;
}

int ITradeDockableWidget::getTradeType() const
{
    return static_cast<int>(m_tradeType);
}

void ITradeDockableWidget::requestAccount(const nnservice::CAccountInfo&) {}

void ITradeDockableWidget::loadAccountGroupSettings() {}

void ITradeDockableWidget::refreshAccounts() {}

void ITradeDockableWidget::clear() {}

void ITradeDockableWidget::onTimer(QFlags<ZR::ETimerUpdateFlag>) {}

void ITradeDockableWidget::prepareActive() {}

void ITradeDockableWidget::setTradeType(nnservice::EKoTraderType type)
{
    m_tradeType = type;
    setWindowTitle(ZR::getTitle(id(), type));
}

void ITradeDockableWidget::adjustTableWidth() {}

void ITradeDockableWidget::moneyUnitChange() {}

void ITradeDockableWidget::emptyStringChange() {}

void ITradeDockableWidget::showRunningStatus(nnservice::EKoTraderType) {}

void ITradeDockableWidget::tradeVolumeSettingModify(int, int) {}

void ITradeDockableWidget::ignoreCurAccouunts()
{
    m_curAccounts.clear();
}

void ITradeDockableWidget::ignoreAccount(const std::string& key)
{
    m_curAccounts.erase(key);
}

QSize ITradeDockableWidget::getDefaultSize()
{
    // Not QSize(): that is the invalid size -1 by -1.
    return QSize(0, 0);
}

void ITradeDockableWidget::setUIType(int) {}

nnservice::EKoTraderType ITradeDockableWidget::tradeType() const
{
    return m_tradeType;
}

void ITradeDockableWidget::resetWindowTitle(const QString& title)
{
    // windowTitleChanged reaches the host's slots at once.
    const QPointer<ITradeDockableWidget> self(this);
    setWindowTitle(title);
    if (!self) {
        return;
    }
    if (auto* page = qobject_cast<VQ::CDockTabPage*>(parentWidget())) {
        page->updateTitle(title);
    }
}

bool ITradeDockableWidget::isAcquired() const
{
    return m_acquired;
}

void ITradeDockableWidget::pendRelease()
{
    m_acquired = false;
    m_pendingRelease = true;
}

void ITradeDockableWidget::testDoPendRelease()
{
    if (m_pendingRelease) {
        release();
    }
}

void ITradeDockableWidget::deliverRelease()
{
    deliverEvent(UI_EVENT_RELEASE_PANEL, widgetID(), 0, id(), nullptr);
}

void ITradeDockableWidget::setTemporary(bool temporary)
{
    m_temporary = temporary;
}

bool ITradeDockableWidget::isTemporary() const
{
    return m_temporary;
}

bool ITradeDockableWidget::iAmAlive() const
{
    // Only the address is hashed, so this is safe on a destroyed panel.
    return s_aliveWidgets.contains(this);
}

void ITradeDockableWidget::setCopyDelegate(ICopyDelegate* delegate)
{
    m_copyDelegate = delegate;
}

bool ITradeDockableWidget::needRequestAccount(std::string key) const
{
    return m_curAccounts.find(key) == m_curAccounts.end();
}

bool ITradeDockableWidget::allowedInTradeType(nnservice::EKoTraderType type) const
{
    // The host is asked only for product panels, and before the identifier
    // test, in the order the rule is stated.
    if (m_tradeType == nnservice::TRADER_TYPE_PRODUCT && ZR::getUserConfig()->hasTraderApproveOnly() &&
        isOneOf(id(), {"act", "qte", "itm", "opt"})) {
        return false;
    }
    if (m_tradeType == nnservice::TRADER_TYPE_TRANSFER_ENTRY && isOneOf(id(), {"act", "itm"})) {
        return false;
    }
    return (static_cast<int>(m_allowedTradeTypes) & static_cast<int>(type)) != 0;
}

bool ITradeDockableWidget::hasAuthTradeType() const
{
    return ZR::detail::hasAuthTradeType(id(), m_allowedTradeTypes, m_tradeType, /*askBit0x40000=*/false);
}

} // namespace ZR
