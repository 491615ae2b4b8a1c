#pragma once

#include "apps/tradepanels/demo/DemoPanel.h"
#include "tradepanels/filters/CDataViewFilter.h"

class QComboBox;
class QLabel;
class QTableView;

namespace ZR {
class CProductInputSelectWidget;
}

namespace tpdemo {

class AccountTableModel;

// "odr" and "pst": a product box and a category chooser narrowing a table
// of the chosen products' accounts through a data view filter.
class DataViewPanel : public DemoPanel
{
    Q_OBJECT
public:
    DataViewPanel(const QString& id, int widgetId, QWidget* parent);
    ~DataViewPanel() override;

    // Points the product box and the categories at the trade type.
    void setTradeType(nnservice::EKoTraderType type) override;

    ZR::CProductInputSelectWidget* productBox() const { return m_products; }
    QComboBox* categoryBox() const { return m_categories; }
    QTableView* table() const;
    const ZR::CDataViewFilter& filter() const;

protected:
    QJsonObject state() const override;
    void applyState(const QJsonObject& state) override;
    void showEvent(QShowEvent* event) override;

private:
    // Fills the product box and the categories for the trade type, then
    // applies the filter (once one was applied).
    void reload();
    void fillCategories();
    // Hands the chosen products' accounts and the category to the filter and
    // shows what the filter holds.
    void applyFilter();
    // The first filter, where none was applied yet: a new panel applies it
    // when it is first shown or asked, as what it is opened with (a product,
    // a saved state) mostly follows at once.
    void applyFirstFilter() const;

    ZR::CProductInputSelectWidget* m_products = nullptr;
    QComboBox* m_categories = nullptr;
    QLabel* m_summary = nullptr;
    AccountTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    ZR::CDataViewFilter m_filter;
    bool m_reloading = false;
    bool m_filtered = false; // a filter was applied
};

} // namespace tpdemo
