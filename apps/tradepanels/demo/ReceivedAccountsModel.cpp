#include "apps/tradepanels/demo/ReceivedAccountsModel.h"

namespace tpdemo {

ReceivedAccountsModel::ReceivedAccountsModel(QObject* parent) : QAbstractListModel(parent) {}

ReceivedAccountsModel::~ReceivedAccountsModel() = default;

void ReceivedAccountsModel::append(const nnservice::CAccountInfo& account)
{
    const int row = static_cast<int>(m_lines.size());
    beginInsertRows(QModelIndex(), row, row);
    m_lines.push_back({account.m_strName, account.getKey()});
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
        keys << QString::fromStdString(line.key);
    }
    return keys;
}

int ReceivedAccountsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ReceivedAccountsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    const Line& line = m_lines[static_cast<size_t>(index.row())];
    const QString key = QString::fromStdString(line.key);
    if (line.name.empty()) {
        return key;
    }
    return QStringLiteral("%1  (%2)").arg(QString::fromStdString(line.name), key);
}

} // namespace tpdemo
