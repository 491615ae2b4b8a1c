#include "apps/tradepanels/demo/CatalogueTableModel.h"

#include "tradepanels/catalogue/PanelTitle.h"
#include "tradepanels/panel/ITradeDockableWidget.h"

namespace tpdemo {

CatalogueTableModel::CatalogueTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    for (const auto& [id, info] : ZR::ITradeDockableWidget::dockWidgetInfos()) {
        Row row;
        row.id = id;
        row.copiable = info.m_copiable;
        m_rows.append(row);
    }
    refresh();
}

void CatalogueTableModel::setTradeType(nnservice::EKoTraderType type)
{
    m_tradeType = type;
    refresh();
    if (!m_rows.isEmpty()) {
        Q_EMIT dataChanged(index(0, CaptionColumn), index(m_rows.size() - 1, AuthorizedColumn));
    }
}

// Answers are kept rather than asked for in data(): painting would ask the
// host again on every repaint.
void CatalogueTableModel::refresh()
{
    for (Row& row : m_rows) {
        row.caption = ZR::getTitle(row.id, m_tradeType);
        row.allowed = ZR::ITradeDockableWidget::allowInTradeType(row.id, m_tradeType);
        row.authorized = ZR::ITradeDockableWidget::hasAuthTradeType(row.id, m_tradeType);
    }
}

int CatalogueTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int CatalogueTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CatalogueTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole) {
        return QVariant();
    }
    const Row& row = m_rows.at(index.row());
    const auto yesNo = [](bool flag) {
        return flag ? CatalogueTableModel::tr("yes") : CatalogueTableModel::tr("no");
    };
    switch (index.column()) {
    case IdColumn:
        return row.id;
    case CaptionColumn:
        return row.caption;
    case AllowedColumn:
        return yesNo(row.allowed);
    case AuthorizedColumn:
        return yesNo(row.authorized);
    case CopiableColumn:
        return yesNo(row.copiable);
    default:
        return QVariant();
    }
}

QVariant CatalogueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case IdColumn:
        return tr("Identifier");
    case CaptionColumn:
        return tr("Caption");
    case AllowedColumn:
        return tr("Allowed");
    case AuthorizedColumn:
        return tr("Authorized");
    case CopiableColumn:
        return tr("Copiable");
    default:
        return QVariant();
    }
}

} // namespace tpdemo
