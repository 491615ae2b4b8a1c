#include "apps/tradepanels/demo/AccountTableModel.h"

#include "host/CEnv.h"
#include "host/EBrokerLoginStatus.h"
#include "host/EKOBrokerType.h"

#include <QColor>

#include <algorithm>
#include <utility>

namespace tpdemo {

namespace {

const QColor loggedInColour(0x3f, 0xc0, 0x6a);
const QColor loggedOutColour(0x8a, 0x90, 0x99);

// The broker type as "2 股票" style text.
QString brokerTypeText(int brokerType)
{
    QString name;
    switch (brokerType) {
    case nnservice::BROKER_TYPE_FUTURE:
        name = QStringLiteral("期货");
        break;
    case nnservice::BROKER_TYPE_STOCK:
        name = QStringLiteral("股票");
        break;
    case nnservice::BROKER_TYPE_CREDIT:
        name = QStringLiteral("信用");
        break;
    case nnservice::BROKER_TYPE_STOCK_OPTION:
        name = QStringLiteral("期权");
        break;
    case nnservice::BROKER_TYPE_GOLD:
        name = QStringLiteral("黄金");
        break;
    case nnservice::BROKER_TYPE_OUTER:
        name = QStringLiteral("外盘");
        break;
    case nnservice::BROKER_TYPE_HKSTOCK:
        name = QStringLiteral("港股通");
        break;
    case nnservice::BROKER_TYPE_BOND:
        name = QStringLiteral("债券");
        break;
    case nnservice::BROKER_TYPE_PRODUCT:
        name = QStringLiteral("产品");
        break;
    default:
        break;
    }
    return name.isEmpty() ? QString::number(brokerType) : QStringLiteral("%1 %2").arg(brokerType).arg(name);
}

// Whether the host reports the account as logged in.
bool askLoggedIn(const nnservice::CAccountInfo& account)
{
    return nnservice::isLoginStatusReady(
        CSingletonT<ZR::CEnv>::instance()->getVelmarAdaptor()->getBrokerLoginStatus(account.getKey()));
}

} // namespace

AccountTableModel::AccountTableModel(QObject* parent) : QAbstractTableModel(parent) {}

AccountTableModel::~AccountTableModel() = default;

void AccountTableModel::setAccounts(std::vector<boost::shared_ptr<nnservice::CAccountInfo>>&& accounts)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(accounts.size());
    m_loggedIn = -1;
    for (auto& account : accounts) {
        if (account) {
            m_rows.push_back({std::move(account)});
        }
    }
    endResetModel();
}

bool AccountTableModel::isLoggedIn(const Row& row) const
{
    if (row.login == Login::NotAsked) {
        row.login = askLoggedIn(*row.account) ? Login::LoggedIn : Login::LoggedOut;
    }
    return row.login == Login::LoggedIn;
}

int AccountTableModel::loggedInCount() const
{
    if (m_loggedIn < 0) {
        m_loggedIn = static_cast<int>(
            std::count_if(m_rows.begin(), m_rows.end(), [this](const Row& row) { return isLoggedIn(row); }));
    }
    return m_loggedIn;
}

int AccountTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AccountTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AccountTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::ForegroundRole && index.column() == LoggedInColumn) {
        return isLoggedIn(row) ? loggedInColour : loggedOutColour;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case NameColumn:
        return QString::fromStdString(row.account->m_strName);
    case KeyColumn:
        return QString::fromStdString(row.account->getKey());
    case BrokerTypeColumn:
        return brokerTypeText(row.account->m_nBrokerType);
    case LoggedInColumn:
        return isLoggedIn(row) ? tr("● yes") : tr("○ no");
    default:
        return {};
    }
}

QVariant AccountTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case NameColumn:
        return tr("Name");
    case KeyColumn:
        return tr("Key");
    case BrokerTypeColumn:
        return tr("Broker type");
    case LoggedInColumn:
        return tr("Logged in");
    default:
        return {};
    }
}

} // namespace tpdemo
