#pragma once

#include "host/CAccountInfo.h"

#include <QString>

class QTableWidget;
class QWidget;

namespace tpdemo {

// Helpers the sample panels share to show accounts in a table.
namespace accounttable {

// A read-only table with the given column captions.
QTableWidget* create(const QStringList& columns, QWidget* parent);
// The table of accounts the sample panels show: name, key, broker type,
// logged in (rows from appendAccountRow).
QTableWidget* createAccountTable(QWidget* parent);
// The broker type as "2 股票" style text.
QString brokerTypeText(int brokerType);
// Whether the host reports the account as logged in.
bool isLoggedIn(const nnservice::CAccountInfo& account);
// Appends one row: name, key, broker type, logged in (plain text).
void appendAccountRow(QTableWidget* table, const nnservice::CAccountInfo& account);

} // namespace accounttable

} // namespace tpdemo
