/*
 * Feeds list views from a deque of shared, read-only account records, where a row's number is its
 * position. append() picks which record to hold, and data() reads that record whenever a view asks
 * for text. Changes to the deque sit between begin and end calls, which keep attached views in
 * step.
 */
#include "apps/tradepanels/demo/ReceivedAccountsModel.h"

#include "host/CUserConfig.h"
#include "host/StringConvert.h"

#include <boost/make_shared.hpp>

namespace tpdemo {

ReceivedAccountsModel::ReceivedAccountsModel(QObject* parent) : QAbstractListModel(parent) {}

ReceivedAccountsModel::~ReceivedAccountsModel() = default;

void ReceivedAccountsModel::append(const nnservice::CAccountInfo& account)
{
    const std::string key = account.getKey();
    boost::shared_ptr<const nnservice::CAccountInfo> line =
        ZR::getUserConfig()->getAccountData(VQ::sToQs(key));
    // The name is compared too because data() shows it: with "A" received and "B" in the host's
    // record, sharing would show "B".
    if (!line || line->getKey() != key || line->m_strName != account.m_strName) {
        line = boost::make_shared<nnservice::CAccountInfo>(account);
    }
    // The size before the push is the new row: with 3 lines, row 3.
    const int row = static_cast<int>(m_lines.size());
    beginInsertRows(QModelIndex(), row, row);
    m_lines.push_back(std::move(line));
    endInsertRows();
}

void ReceivedAccountsModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

QStringList ReceivedAccountsModel::keys() const
{
    QStringList keys;
    keys.reserve(static_cast<int>(m_lines.size()));
    for (const Line& line : m_lines) {
        keys << QString::fromStdString(line->getKey());
    }
    return keys;
}

int ReceivedAccountsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, which has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ReceivedAccountsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    const nnservice::CAccountInfo& line = *m_lines[static_cast<size_t>(index.row())];
    const QString key = QString::fromStdString(line.getKey());
    if (line.m_strName.empty()) {
        return key;
    }
    return QStringLiteral("%1  (%2)").arg(QString::fromStdString(line.m_strName), key);
}

} // namespace tpdemo
