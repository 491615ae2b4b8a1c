#include "tradepanels/selectors/CAccountGroupSelector.h"

#include "host/CAccount.h"
#include "host/CAccountGroup.h"
#include "host/CAccountProductGroup.h"
#include "host/CComboPushButton.h"
#include "host/CProduct.h"
#include "host/CUserConfig.h"
#include "host/EKOBrokerType.h"
#include "host/StringConvert.h"
#include "host/TradeTypeRights.h"
#include "tradepanels/selectors/DropDownAccessible_p.h"

#include <QPointer>
#include <QResizeEvent>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <vector>

namespace ZR {

namespace {

// Group-key broker types the library reserves for itself.
constexpr int kAllAccountsBrokerType = -2;
constexpr int kProductGroupBrokerType = -1;

const QString& allAccountsText()
{
    static const QString text = QStringLiteral("全部账号");
    return text;
}

struct GroupKey
{
    int brokerType = 0;
    QString name;
};

GroupKey readGroupKey(const QVariant& data)
{
    const QVariantList list = data.toList();
    if (list.size() > 1) {
        return {list.at(0).toInt(), list.at(1).toString()};
    }
    return {};
}

QVariant makeGroupKey(int brokerType, const QString& name)
{
    return QVariant(QVariantList{brokerType, name});
}

constexpr std::array<int, 4> kCombinationBrokerTypes = {
    nnservice::BROKER_TYPE_STOCK, nnservice::BROKER_TYPE_FUTURE, nnservice::BROKER_TYPE_CREDIT,
    nnservice::BROKER_TYPE_HKSTOCK};

constexpr std::array<int, 9> kAllBrokerTypes = {
    nnservice::BROKER_TYPE_STOCK,        nnservice::BROKER_TYPE_FUTURE, nnservice::BROKER_TYPE_GOLD,
    nnservice::BROKER_TYPE_STOCK_OPTION, nnservice::BROKER_TYPE_CREDIT, nnservice::BROKER_TYPE_OUTER,
    nnservice::BROKER_TYPE_HKSTOCK,      nnservice::BROKER_TYPE_BOND,   nnservice::BROKER_TYPE_PRODUCT};

// The broker types whose account groups a trade type lists, in list order.
std::vector<int> brokerTypesOf(nnservice::EKoTraderType tradeType)
{
    switch (tradeType) {
    case nnservice::TRADER_TYPE_COMBINATION:
        return {kCombinationBrokerTypes.begin(), kCombinationBrokerTypes.end()};
    case nnservice::TRADER_TYPE_SET_C5DFF:
    case nnservice::TRADER_TYPE_QUICK:
        return {kAllBrokerTypes.begin(), kAllBrokerTypes.end()};
    default:
        return {getBrokerTypeByTraderType(tradeType)};
    }
}

void registerMetaTypes()
{
    // QSignalSpy and queued connections need the list type registered.
    static const int id = qRegisterMetaType<std::list<boost::shared_ptr<nnservice::CAccountInfo>>>(
        "std::list<boost::shared_ptr<nnservice::CAccountInfo>>");
    Q_UNUSED(id);
}

// The reports of selectors under way, innermost first, on the stack of
// onIndexChange (GUI thread only). A slot may choose another entry or reload
// the selector from inside a report; the report that starts then supersedes
// the ones of the same selector under way, so that the accounts reported
// last always belong to the entry that is current. A static list, not a
// member, keeps the class layout of the binary interface.
class ReportUnderWay
{
public:
    explicit ReportUnderWay(const CAccountGroupSelector* selector)
        : m_selector(selector), m_outer(s_innermost)
    {
        for (ReportUnderWay* report = s_innermost; report; report = report->m_outer) {
            if (report->m_selector == selector) {
                report->m_superseded = true;
            }
        }
        s_innermost = this;
    }
    ~ReportUnderWay() { s_innermost = m_outer; }
    ReportUnderWay(const ReportUnderWay&) = delete;
    ReportUnderWay& operator=(const ReportUnderWay&) = delete;

    bool superseded() const { return m_superseded; }

private:
    static ReportUnderWay* s_innermost;
    // Compared as an address only: the selector may be gone.
    const CAccountGroupSelector* m_selector;
    ReportUnderWay* m_outer;
    bool m_superseded = false;
};

ReportUnderWay* ReportUnderWay::s_innermost = nullptr;

} // namespace

CAccountGroupSelector::CAccountGroupSelector(nnservice::EKoTraderType tradeType, QWidget* parent)
    : VQ::CBaseWidget(QString(), false, parent), m_tradeType(tradeType)
{
    registerMetaTypes();
    m_comboButton =
        new VQ::CComboPushButton(QStringLiteral("zr_img_combo_btn_small_nonormal"), 0, 10, 24, 3, 20, this);
    m_comboButton->setGeometry(0, 0, width(), height());
    m_comboButton->setChangeIndexCallback([this](int index, QString text) { onIndexChange(index, text); });
    // Named after what it chooses, as a combo box; the chosen group is its
    // value. Marked first: naming it builds its accessible interface.
    markAsAccessibleDropDown(m_comboButton);
    const QString name = tr("账户组");
    setAccessibleName(name);
    m_comboButton->setAccessibleName(name);
    connect(m_comboButton, &VQ::CComboPushButton::currentItemChanged, this,
            [this] { announceDropDownValue(m_comboButton, m_comboButton->currentText()); });
    // A host may delete the drop-down (it hands it out); the selector then
    // lists and reports nothing. The raw pointer, not a QPointer, keeps the
    // class layout of the binary interface.
    connect(m_comboButton, &QObject::destroyed, this, [this] { m_comboButton = nullptr; });
}

CAccountGroupSelector::~CAccountGroupSelector()
{
    // Here, while the selector is whole, rather than among the children in
    // the base destructor, where the slot above would write to a selector
    // already torn down.
    delete m_comboButton;
}

void CAccountGroupSelector::setTradeType(nnservice::EKoTraderType tradeType)
{
    m_tradeType = tradeType;
}

void CAccountGroupSelector::reset()
{
    if (m_comboButton) {
        m_comboButton->setCurrentItem(0);
    }
}

void CAccountGroupSelector::reload()
{
    if (!m_comboButton) {
        return;
    }
    const GroupKey old = readGroupKey(m_comboButton->currentVar());
    int chosen = 0;

    // While the list is rebuilt the drop-down's own reports are held back:
    // after clear() it has no current entry, so setCurrentItem below would
    // report once more. The direct call at the end reports exactly once, also
    // when the chosen entry is the one that was current before.
    m_comboButton->setChangeIndexCallback({});
    m_comboButton->clear();

    int index = 0;
    m_comboButton->addItem(index, allAccountsText(), makeGroupKey(kAllAccountsBrokerType, allAccountsText()),
                           false, true, nullptr);
    ++index;

    const CUserConfig* config = getUserConfig();

    // The host's containers are walked by reference: at thousands of groups a
    // copy per reload would cost as much as filling the drop-down.
    const QMap<int, CAccountProductGroup>& productGroups = config->getAccountProductGroups();
    for (auto it = productGroups.cbegin(); it != productGroups.cend(); ++it) {
        const CAccountProductGroup& group = it.value();
        if (group.m_products.isEmpty()) {
            continue;
        }
        if (old.brokerType == kProductGroupBrokerType && old.name == group.m_qsName) {
            chosen = index;
        }
        m_comboButton->addItem(index, group.m_qsName, makeGroupKey(kProductGroupBrokerType, group.m_qsName),
                               false, true, nullptr);
        ++index;
    }

    for (const int brokerType : brokerTypesOf(m_tradeType)) {
        const QVector<CAccountGroup>& groups =
            config->getAccountGroups(static_cast<nnservice::EKOBrokerType>(brokerType));
        for (const CAccountGroup& group : groups) {
            if (group.m_accounts.isEmpty()) {
                continue;
            }
            if (old.brokerType == brokerType && old.name == group.m_qsName) {
                chosen = index;
            }
            m_comboButton->addItem(index, group.m_qsName, makeGroupKey(brokerType, group.m_qsName), false,
                                   true, nullptr);
            ++index;
        }
    }

    // The drop-down's own signals still go out: a slot may delete the
    // selector or the drop-down.
    const QPointer<CAccountGroupSelector> self(this);
    m_comboButton->setCurrentItem(chosen);
    if (!self || !m_comboButton) {
        return;
    }
    m_comboButton->setChangeIndexCallback([this](int index, QString text) { onIndexChange(index, text); });
    onIndexChange(chosen, QString());
}

void CAccountGroupSelector::onIndexChange(int index, QString text)
{
    Q_UNUSED(index);
    Q_UNUSED(text);
    if (!m_comboButton) {
        return;
    }

    const GroupKey key = readGroupKey(m_comboButton->currentVar());
    std::list<boost::shared_ptr<nnservice::CAccountInfo>> accounts;

    if (key.brokerType == kAllAccountsBrokerType) {
        // "全部账号" stands for no particular group.
    } else if (key.brokerType == kProductGroupBrokerType) {
        const CUserConfig* config = getUserConfig();
        const QMap<int, CAccountProductGroup>& productGroups = config->getAccountProductGroups();
        for (auto it = productGroups.cbegin(); it != productGroups.cend(); ++it) {
            const CAccountProductGroup& group = it.value();
            if (group.m_qsName != key.name) {
                continue;
            }
            // The product set is a hash, whose order changes from one process
            // to the next; products are taken by id so that the same group
            // gives the same list on every run.
            QList<int> productIds = group.m_products.keys();
            std::sort(productIds.begin(), productIds.end());
            for (const int productId : qAsConst(productIds)) {
                const boost::shared_ptr<nnservice::CProduct> product = config->getProductByID(productId);
                if (!product) {
                    continue;
                }
                // An account holding several products of the group is listed
                // once per product, as the group's owner counts it.
                for (const boost::shared_ptr<nnservice::CAccountInfo>& info : product->m_accountInfos) {
                    if (info && group.m_accounts.contains(VQ::sToQs(info->getKey()))) {
                        accounts.push_back(info);
                    }
                }
            }
        }
    } else {
        const CUserConfig* config = getUserConfig();
        const QVector<CAccountGroup>& groups =
            config->getAccountGroups(static_cast<nnservice::EKOBrokerType>(key.brokerType));
        for (const CAccountGroup& group : groups) {
            if (group.m_qsName != key.name) {
                continue;
            }
            for (auto keyIt = group.m_accounts.keyBegin(); keyIt != group.m_accounts.keyEnd(); ++keyIt) {
                const boost::shared_ptr<CAccount> account = config->getAccountData(*keyIt);
                if (account) {
                    accounts.push_back(account);
                }
            }
        }
    }

    // A slot of the first signal may delete the selector (a host closing the
    // panel on a choice), or choose or reload anew, which reports its own
    // pair: then these accounts are no longer the current entry's.
    const QPointer<CAccountGroupSelector> self(this);
    const ReportUnderWay report(this);
    Q_EMIT sig_selectGroup(key.brokerType, key.name);
    if (!self || report.superseded()) {
        return;
    }
    Q_EMIT sig_selectAccounts(accounts);
}

bool CAccountGroupSelector::handleEvent(int type, int arg1, int arg2, QString text, void* data)
{
    // Host UI event 5 without a third argument is swallowed here; it must not
    // reach the base handler.
    constexpr int swallowedEvent = 5;
    if (type == swallowedEvent && arg2 == 0) {
        return true;
    }
    return VQ::CBaseWidget::handleEvent(type, arg1, arg2, text, data);
}

void CAccountGroupSelector::resizeEvent(QResizeEvent* event)
{
    VQ::CBaseWidget::resizeEvent(event);
    if (m_comboButton) {
        m_comboButton->setGeometry(0, 0, event->size().width(), event->size().height());
    }
}

} // namespace ZR
