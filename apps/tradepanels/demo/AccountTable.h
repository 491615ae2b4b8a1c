#pragma once

class QTableView;
class QWidget;

namespace tpdemo {

class AccountTableModel;

// Helpers the sample panels share to show accounts in a table.
namespace accounttable {

// A read-only view of the model with fixed row heights, so that a long
// table costs only its visible rows.
QTableView* createAccountView(AccountTableModel* model, QWidget* parent);

} // namespace accounttable

} // namespace tpdemo
