#pragma once

#include "host/CAccountInfo.h"

#include <boost/shared_ptr.hpp>

#include <QAbstractTableModel>

#include <vector>

namespace tpdemo {

// The accounts a sample panel shows: name, key, broker type, logged in.
// The login state is asked of the host once per account, when its row is
// first shown or the count is first asked; the texts are made only for the
// rows a view shows. So a table of many accounts costs its visible rows, not
// a host question per account.
class AccountTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        NameColumn,
        KeyColumn,
        BrokerTypeColumn,
        LoggedInColumn,
        ColumnCount
    };

    explicit AccountTableModel(QObject* parent = nullptr);
    ~AccountTableModel() override;

    // Replaces every row; null entries are left out.
    void setAccounts(std::vector<boost::shared_ptr<nnservice::CAccountInfo>>&& accounts);
    // Asks the host for every row not yet asked.
    int loggedInCount() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    enum class Login : char
    {
        NotAsked,
        LoggedIn,
        LoggedOut
    };
    bool isLoggedIn(size_t row) const;

    // A row's account and its login state side by side: in one struct the
    // state's byte took eight with the padding (24 bytes a row, now 17).
    std::vector<boost::shared_ptr<nnservice::CAccountInfo>> m_accounts;
    mutable std::vector<Login> m_logins;
    mutable int m_loggedIn = -1; // -1: not counted yet
};

} // namespace tpdemo
