#include "apps/tradepanels/demo/DataViewPanel.h"

#include "apps/tradepanels/demo/AccountTable.h"
#include "apps/tradepanels/demo/AccountTableModel.h"
#include "host/CAutoKeyboardLineEdit.h"
#include "tradepanels/selectors/CProductInputSelectWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace tpdemo {

namespace {

// Below the box's preferred width (its size hint), so that a narrow window (a
// small screen) can still be laid out.
constexpr int productBoxMinimumWidth = 120;
constexpr int categoryBoxMinimumWidth = 110;

} // namespace

DataViewPanel::DataViewPanel(const QString& id, int widgetId, QWidget* parent)
    : DemoPanel(id, widgetId, parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* productLabel = new QLabel(tr("Pro&duct"), this);
    row->addWidget(productLabel);
    m_products = new ZR::CProductInputSelectWidget(0, this);
    // The label names the box for a screen reader and gives it a mnemonic.
    productLabel->setBuddy(m_products);
    m_products->setObjectName(QStringLiteral("productBox"));
    m_products->setMinimumWidth(productBoxMinimumWidth);
    row->addWidget(m_products);
    row->addSpacing(6);
    auto* categoryLabel = new QLabel(tr("Categor&y"), this);
    row->addWidget(categoryLabel);
    m_categories = new QComboBox(this);
    // A combo box is announced by its current item; its buddy label is what
    // a screen reader gives as its name.
    categoryLabel->setBuddy(m_categories);
    m_categories->setObjectName(QStringLiteral("categoryBox"));
    m_categories->setMinimumWidth(categoryBoxMinimumWidth);
    row->addWidget(m_categories);
    row->addStretch(1);
    body()->addLayout(row);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setTextFormat(Qt::PlainText);
    body()->addWidget(m_summary);

    m_model = new AccountTableModel(this);
    m_table = accounttable::createAccountView(m_model, this);
    m_table->setAccessibleName(tr("Accounts of the chosen product"));
    body()->addWidget(m_table, 1);

    connect(m_products->getAutoKeyboardLineEdit(), &VQ::CAutoKeyboardLineEdit::indexChanged, this,
            &DataViewPanel::applyFilter);
    connect(m_categories, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DataViewPanel::applyFilter);

    reload();
}

DataViewPanel::~DataViewPanel() = default;

void DataViewPanel::setTradeType(nnservice::EKoTraderType type)
{
    const bool changed = type != tradeType();
    DemoPanel::setTradeType(type);
    // The products and categories of an unchanged trade type are the ones
    // listed: a panel opened under the trade type it was built with is not
    // filled twice.
    if (changed) {
        reload();
    }
}

void DataViewPanel::reload()
{
    {
        // Refilling the box reports its choice; the filter is applied once,
        // below, with the categories of the trade type.
        const QScopedValueRollback<bool> reloading(m_reloading, true);
        m_products->setTradeType(tradeType(), true);
        m_products->resetProducts();
        m_products->refreshData();
        fillCategories();
    }
    // A new panel's first filter waits (applyFirstFilter); the next ones
    // follow the lists at once.
    if (m_filtered) {
        applyFilter();
    }
}

void DataViewPanel::fillCategories()
{
    const QVariant kept = m_categories->currentData();
    const QSignalBlocker blocker(m_categories);
    m_categories->clear();
    for (const int category : ZR::CDataViewFilter::getDataViewFilters(tradeType())) {
        m_categories->addItem(ZR::CDataViewFilter::getTextForFilter(category), category);
    }
    if (m_categories->count() == 0) {
        // No category choice under this trade type: the view is not narrowed.
        m_categories->addItem(QStringLiteral("全部"), static_cast<int>(ZR::DVF_ALL));
    }
    const int index = m_categories->findData(kept);
    m_categories->setCurrentIndex(index >= 0 ? index : 0);
    m_categories->setEnabled(m_categories->count() > 1);
}

QTableView* DataViewPanel::table() const
{
    applyFirstFilter();
    return m_table;
}

const ZR::CDataViewFilter& DataViewPanel::filter() const
{
    applyFirstFilter();
    return m_filter;
}

void DataViewPanel::showEvent(QShowEvent* event)
{
    applyFirstFilter();
    DemoPanel::showEvent(event);
}

void DataViewPanel::applyFirstFilter() const
{
    if (!m_filtered) {
        // A panel is never made const: it only looks so to the accessors.
        const_cast<DataViewPanel*>(this)->applyFilter();
    }
}

void DataViewPanel::applyFilter()
{
    if (m_reloading) {
        return;
    }
    m_filtered = true;
    m_filter.setAccountInfos(m_products->getAccountInfos());
    const QVariant category = m_categories->currentData();
    m_filter.setFilter(category.isValid() ? static_cast<ZR::EDataViewFilter>(category.toInt()) : ZR::DVF_ALL);

    const boost::shared_ptr<const ZR::CAccountInfoFilter> accounts = m_filter.getAccountFilter();
    m_model->setAccounts(
        accounts ? std::vector<boost::shared_ptr<nnservice::CAccountInfo>>(accounts->begin(), accounts->end())
                 : std::vector<boost::shared_ptr<nnservice::CAccountInfo>>());
    const QString categoryText = m_categories->currentText();
    m_summary->setText(accounts
                           ? tr("Filter: %1 accounts · category %2").arg(accounts->size()).arg(categoryText)
                           : tr("Filter: no account filter (every account) · category %1").arg(categoryText));
}

QJsonObject DataViewPanel::state() const
{
    QJsonObject object;
    const auto products = m_products->getProducts();
    if (products.size() == 1 && products.front()) {
        object.insert(QStringLiteral("product"), products.front()->m_nProductId);
    }
    object.insert(QStringLiteral("category"), m_categories->currentData().toInt());
    return object;
}

void DataViewPanel::applyState(const QJsonObject& state)
{
    if (state.contains(QStringLiteral("product"))) {
        m_products->setCurrentProduct(state.value(QStringLiteral("product")).toInt());
    }
    const int index = m_categories->findData(state.value(QStringLiteral("category")).toInt());
    if (index >= 0) {
        m_categories->setCurrentIndex(index);
    }
    applyFilter();
}

} // namespace tpdemo
