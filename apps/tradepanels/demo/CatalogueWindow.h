#pragma once

#include "host/EKoTraderType.h"

#include <QWidget>

class QComboBox;
class QTableView;

namespace tpdemo {

class CatalogueTableModel;

// A browsable view of the panel catalogue under a chosen trade type, in a
// window of its own.
class CatalogueWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CatalogueWindow(const QString& profileLabel, QWidget* parent = nullptr);

    // Shows the catalogue under that trade type, as if chosen in the window.
    void setTradeType(nnservice::EKoTraderType type);

private:
    void onTradeTypeChosen(int comboIndex);

    CatalogueTableModel* m_model;
    QComboBox* m_tradeTypes;
    QTableView* m_view;
};

} // namespace tpdemo
