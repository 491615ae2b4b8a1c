#pragma once

#include "host/CAccountInfo.h"

#include <boost/shared_ptr.hpp>

#include <QAbstractTableModel>

#include <vector>

namespace tpdemo {

// The accounts a sample panel shows: name, key, broker type, logged in.
// The login state is asked of the host once per account, when the accounts
// are set; the texts are made only for the rows a view shows.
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
    void setAccounts(const std::vector<boost::shared_ptr<nnservice::CAccountInfo>>& accounts);
    int loggedInCount() const { return m_loggedIn; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        boost::shared_ptr<nnservice::CAccountInfo> account;
        bool loggedIn = false;
    };

    std::vector<Row> m_rows;
    int m_loggedIn = 0;
};

} // namespace tpdemo
