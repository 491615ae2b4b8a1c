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
    // New vectors of the size needed: a table that once showed every
    // account and now shows two keeps no room for the others.
    std::vector<boost::shared_ptr<nnservice::CAccountInfo>> rows;
    rows.reserve(static_cast<size_t>(
        std::count_if(accounts.begin(), accounts.end(), [](const auto& account) { return bool(account); })));
    for (auto& account : accounts) {
        if (account) {
            rows.push_back(std::move(account));
        }
    }
    beginResetModel();
    m_accounts.swap(rows);
    std::vector<Login>(m_accounts.size(), Login::NotAsked).swap(m_logins);
    m_loggedIn = -1;
    endResetModel();
}

bool AccountTableModel::isLoggedIn(size_t row) const
{
    Login& login = m_logins[row];
    if (login == Login::NotAsked) {
        login = askLoggedIn(*m_accounts[row]) ? Login::LoggedIn : Login::LoggedOut;
    }
    return login == Login::LoggedIn;
}

int AccountTableModel::loggedInCount() const
{
    if (m_loggedIn < 0) {
        int count = 0;
        for (size_t row = 0; row < m_accounts.size(); ++row) {
            count += isLoggedIn(row) ? 1 : 0;
        }
        m_loggedIn = count;
    }
    return m_loggedIn;
}

int AccountTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_accounts.size());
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
    const auto row = static_cast<size_t>(index.row());
    const nnservice::CAccountInfo& account = *m_accounts[row];
    if (role == Qt::ForegroundRole && index.column() == LoggedInColumn) {
        return isLoggedIn(row) ? loggedInColour : loggedOutColour;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case NameColumn:
        return QString::fromStdString(account.m_strName);
    case KeyColumn:
        return QString::fromStdString(account.getKey());
    case BrokerTypeColumn:
        return brokerTypeText(account.m_nBrokerType);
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
