#include "apps/tradepanels/demo/AccountTable.h"

#include "host/CEnv.h"
#include "host/EBrokerLoginStatus.h"
#include "host/EKOBrokerType.h"

#include <QHeaderView>
#include <QTableWidget>

namespace tpdemo {
namespace accounttable {

namespace {

enum Column
{
    NameColumn,
    KeyColumn,
    BrokerTypeColumn,
    LoggedInColumn
};

constexpr int rowHeight = 24;
constexpr int nameColumnWidth = 130;
constexpr int keyColumnWidth = 80;
constexpr int brokerTypeColumnWidth = 100;

} // namespace

QTableWidget* create(const QStringList& columns, QWidget* parent)
{
    auto* table = new QTableWidget(0, columns.size(), parent);
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return table;
}

QTableWidget* createAccountTable(QWidget* parent)
{
    QTableWidget* table = create({QStringLiteral("名称 Name"), QStringLiteral("Key"),
                                  QStringLiteral("Broker type"), QStringLiteral("Logged in")},
                                 parent);
    table->horizontalHeader()->resizeSection(NameColumn, nameColumnWidth);
    table->horizontalHeader()->resizeSection(KeyColumn, keyColumnWidth);
    table->horizontalHeader()->resizeSection(BrokerTypeColumn, brokerTypeColumnWidth);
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

void appendAccountRow(QTableWidget* table, const nnservice::CAccountInfo& account)
{
    const int row = table->rowCount();
    table->insertRow(row);
    const bool loggedIn = isLoggedIn(account);
    const QStringList cells = {
        QString::fromStdString(account.m_strName), QString::fromStdString(account.getKey()),
        brokerTypeText(account.m_nBrokerType), loggedIn ? QStringLiteral("● yes") : QStringLiteral("○ no")};
    for (int column = 0; column < cells.size() && column < table->columnCount(); ++column) {
        auto* item = new QTableWidgetItem(cells.at(column));
        if (column == LoggedInColumn) {
            item->setForeground(loggedIn ? QColor(0x3f, 0xc0, 0x6a) : QColor(0x8a, 0x90, 0x99));
        }
        table->setItem(row, column, item);
    }
}

} // namespace accounttable
} // namespace tpdemo
