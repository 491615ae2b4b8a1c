#pragma once

#include "host/CAccountInfo.h"

#include <QString>

class QTableView;
class QWidget;

namespace tpdemo {

class AccountTableModel;

// Helpers the sample panels share to show accounts in a table.
namespace accounttable {

// A read-only view of the model with fixed row heights, so that a long
// table costs only its visible rows.
QTableView* createAccountView(AccountTableModel* model, QWidget* parent);
// The broker type as "2 股票" style text.
QString brokerTypeText(int brokerType);
// Whether the host reports the account as logged in.
bool isLoggedIn(const nnservice::CAccountInfo& account);

} // namespace accounttable

} // namespace tpdemo
