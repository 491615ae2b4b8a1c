#include "apps/tradepanels/demo/AccountTable.h"

#include "apps/tradepanels/demo/AccountTableModel.h"
#include "host/CEnv.h"
#include "host/EBrokerLoginStatus.h"
#include "host/EKOBrokerType.h"

#include <QHeaderView>
#include <QTableView>

namespace tpdemo {
namespace accounttable {

namespace {

constexpr int rowHeight = 24;
constexpr int nameColumnWidth = 130;
constexpr int keyColumnWidth = 80;
constexpr int brokerTypeColumnWidth = 100;

} // namespace

QTableView* createAccountView(AccountTableModel* model, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->setShowGrid(false);
    table->setWordWrap(false);
    // Tab leaves the table (the arrow keys move within), as it leaves every
    // other control.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->resizeSection(AccountTableModel::NameColumn, nameColumnWidth);
    table->horizontalHeader()->resizeSection(AccountTableModel::KeyColumn, keyColumnWidth);
    table->horizontalHeader()->resizeSection(AccountTableModel::BrokerTypeColumn, brokerTypeColumnWidth);
    return table;
}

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

bool isLoggedIn(const nnservice::CAccountInfo& account)
{
    return nnservice::isLoginStatusReady(
        CSingletonT<ZR::CEnv>::instance()->getVelmarAdaptor()->getBrokerLoginStatus(account.getKey()));
}

} // namespace accounttable
} // namespace tpdemo
