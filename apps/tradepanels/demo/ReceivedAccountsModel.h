#pragma once

#include "host/CAccountInfo.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace tpdemo {

// The accounts a panel received through requestAccount, one line each
// ("name  (key)", or the key alone). A host sends a copy every account it may
// use, one call each: appending is one row inserted, and a line's text is
// made only when a view shows it.
class ReceivedAccountsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ReceivedAccountsModel(QObject* parent = nullptr);
    ~ReceivedAccountsModel() override;

    void append(const nnservice::CAccountInfo& account);
    void clear();
    // The accounts' keys, in order.
    QStringList keys() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Line
    {
        std::string name;
        std::string key;
    };

    std::vector<Line> m_lines;
};

} // namespace tpdemo
