#include "apps/tradepanels/demo/AccountsPanel.h"

#include "apps/tradepanels/demo/AccountTable.h"
#include "apps/tradepanels/demo/AccountTableModel.h"
#include "apps/tradepanels/demo/ElidedLabel.h"
#include "host/CComboPushButton.h"
#include "host/CUserConfig.h"
#include "host/TradeTypeRights.h"
#include "tradepanels/selectors/CAccountGroupSelector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tpdemo {

namespace {

constexpr int groupSelectorMinimumWidth = 180;
constexpr int groupSelectorHeight = 26;

} // namespace

AccountsPanel::AccountsPanel(int widgetId, QWidget* parent)
    : DemoPanel(QStringLiteral("act"), widgetId, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* caption = new QLabel(tr("Account &group"), this);
    row->addWidget(caption);
    m_groups = new ZR::CAccountGroupSelector(tradeType(), this);
    m_groups->setObjectName(QStringLiteral("groupSelector"));
    m_groups->setMinimumWidth(groupSelectorMinimumWidth);
    m_groups->setFixedHeight(groupSelectorHeight);
    caption->setBuddy(m_groups);
    row->addWidget(m_groups);
    row->addStretch(1);
    body()->addLayout(row);
    // On a line of its own, the panel's width: it gives way (elides) only
    // in the narrowest window.
    m_summary = new ElidedLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    body()->addWidget(m_summary);

    m_model = new AccountTableModel(this);
    m_table = accounttable::createAccountView(m_model, this);
    m_table->setAccessibleName(tr("Accounts of the group"));
    body()->addWidget(m_table, 1);

    connect(m_groups, &ZR::CAccountGroupSelector::sig_selectGroup, this,
            [this](int, const QString& name) { m_groupName = name; });
    connect(m_groups, &ZR::CAccountGroupSelector::sig_selectAccounts, this, &AccountsPanel::showAccounts);
    m_groups->reload();
}

AccountsPanel::~AccountsPanel() = default;

void AccountsPanel::setTradeType(nnservice::EKoTraderType type)
{
    const bool changed = type != tradeType();
    DemoPanel::setTradeType(type);
    // An unchanged trade type has the groups listed.
    if (changed) {
        m_groups->setTradeType(type);
        m_groups->reload();
    }
}

bool AccountsPanel::chooseGroup(const QString& caption)
{
    VQ::CComboPushButton* combo = m_groups->comboButton();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == caption) {
            combo->setCurrentItem(i);
            return true;
        }
    }
    return false;
}

QJsonObject AccountsPanel::state() const
{
    return {{QStringLiteral("group"), m_groups->comboButton()->currentText()}};
}

void AccountsPanel::applyState(const QJsonObject& state)
{
    chooseGroup(state.value(QStringLiteral("group")).toString());
}

void AccountsPanel::showAccounts(const std::list<boost::shared_ptr<nnservice::CAccountInfo>>& accounts)
{
    std::vector<boost::shared_ptr<nnservice::CAccountInfo>> shown;
    if (accounts.empty()) {
        // The all-accounts entry: every account usable under the trade type.
        const auto accounts = ZR::getUserConfig()->getAccountDatas();
        for (const auto& account : accounts) {
            if (account && ZR::isBrokerTypeMatchTradeType(account->m_nBrokerType, tradeType())) {
                shown.push_back(account);
            }
        }
    } else {
        // The selector reports an account of a product group once per
        // product of the group it holds (the library's documented report);
        // the table lists each account once, and the summary says so.
        std::unordered_set<std::string> keys;
        keys.reserve(accounts.size());
        for (const auto& account : accounts) {
            if (account && keys.insert(account->getKey()).second) {
                shown.push_back(account);
            }
        }
    }
    m_model->setAccounts(std::move(shown));
    const int rows = m_model->rowCount();
    QString summary = tr("%n account(s), %1 logged in", nullptr, rows).arg(m_model->loggedInCount());
    const int reported = static_cast<int>(accounts.size());
    if (!accounts.empty() && reported != rows) {
        summary +=
            tr(" (reported %n times: once per product of the group an account holds)", nullptr, reported);
    }
    m_summary->setText(summary);
}

} // namespace tpdemo
