#include "apps/tradepanels/demo/AccountTable.h"

#include "apps/tradepanels/demo/AccountTableModel.h"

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

} // namespace accounttable
} // namespace tpdemo
