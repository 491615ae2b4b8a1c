#pragma once

#include "host/CAccountInfo.h"

#include <boost/shared_ptr.hpp>

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <deque>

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
    // The host's own record of the account where it has one that reads the
    // same, else a copy of the record received: a host sends every account
    // as a copy (toInfo()), and keeping those held a second record per
    // account (64 bytes a line, where the pointer takes 16).
    using Line = boost::shared_ptr<const nnservice::CAccountInfo>;

    // A deque: no slack and no copy of every line as it grows, one line
    // at a time.
    std::deque<Line> m_lines;
};

} // namespace tpdemo
