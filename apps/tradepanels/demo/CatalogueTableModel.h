/*
 * Declares a read-only Qt table model that keeps its answers in a vector of rows beside the one
 * trade type they belong to. The trade type starts as the stock type, and changing it concerns the
 * whole table, since the rows hold no trade type of their own.
 */
#pragma once

#include "host/EKoTraderType.h"

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

namespace tpdemo {

// The panel catalogue as a table, answered under one trade type.
class CatalogueTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        IdColumn,
        CaptionColumn,
        AllowedColumn,
        AuthorizedColumn,
        CopiableColumn,
        // Equals the number of columns, 5, because the enumerators count from 0. A new column goes
        // before it.
        ColumnCount
    };

    explicit CatalogueTableModel(QObject* parent = nullptr);

    nnservice::EKoTraderType tradeType() const { return m_tradeType; }
    // Asks the catalogue again for every row.
    void setTradeType(nnservice::EKoTraderType type);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        QString id;
        bool copiable = false;
        QString caption;
        bool allowed = false;
        bool authorized = false;
    };

    void refresh();

    nnservice::EKoTraderType m_tradeType = nnservice::TRADER_TYPE_STOCK;
    QVector<Row> m_rows;
};

} // namespace tpdemo
