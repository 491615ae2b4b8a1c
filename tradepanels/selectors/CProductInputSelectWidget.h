#pragma once

#include "host/CAccount.h"
#include "host/CAccountInfo.h"
#include "host/CBaseWidget.h"
#include "host/CProduct.h"
#include "host/EKoTraderType.h"
#include "tradepanels/tradepanels_export.h"

#include <boost/shared_ptr.hpp>

#include <QSize>
#include <QVector>

#include <list>
#include <memory>

namespace VQ {
class CAutoKeyboardLineEdit;
}

namespace ZR {

class CProductInputSelectDataModel;

// A type-ahead product picker: the "全部产品" entry (when shown) and one entry
// per product. The owner sets the products, calls refreshData(), and later
// asks which products and accounts the chosen entry stands for.
class TRADEPANELS_EXPORT CProductInputSelectWidget : public VQ::CBaseWidget
{
    Q_OBJECT
public:
    explicit CProductInputSelectWidget(int editType, QWidget* parent = nullptr);
    ~CProductInputSelectWidget() override;

    // Stored only; the list changes at the next refreshData().
    void setTradeType(nnservice::EKoTraderType type, bool showAll);
    // Keeps the given products that are not null and have an identifier of
    // 0 or more; the list changes at the next refreshData().
    void setProducts(const QVector<boost::shared_ptr<nnservice::CProduct>>& products);
    // setProducts() with all products of the user.
    void resetProducts();
    // Rebuilds the list from the products, keeping the chosen entry when its
    // product is listed again; does nothing while no entry is chosen.
    void refreshData();

    // Chooses the first product with that identifier; unknown: no change.
    void setCurrentProduct(int productId);
    void setCurrentIndex(int index);
    int currentIndex() const;

    // The products the chosen entry stands for: all of them for "全部产品",
    // else the one product as the host returns it (null when unknown).
    QVector<boost::shared_ptr<nnservice::CProduct>> getProducts() const;
    bool containsProduct(int productId) const;
    // The accounts of the chosen products, once per product that lists them.
    // With n > 0 and a single product chosen, only that product counts.
    QVector<boost::shared_ptr<CAccount>> getAccounts(int n) const;
    // Every account description of the chosen products, as listed.
    std::list<boost::shared_ptr<nnservice::CAccountInfo>> getAccountInfos() const;

    void setEditAndArrowSeparation(bool on);
    void setItemToolTipShow(bool on);
    VQ::CAutoKeyboardLineEdit* getAutoKeyboardLineEdit() const;

    // Read access for hosts and tests.
    nnservice::EKoTraderType tradeType() const { return m_tradeType; }
    // The entries behind the edit, for hosts and tests.
    const CProductInputSelectDataModel* dataModel() const { return m_model.get(); }

    QSize minimumSizeHint() const override;

private:
    // The edit reads the model until it is destroyed, so the widget owns the
    // model and deletes the edit first (see the destructor).
    std::unique_ptr<CProductInputSelectDataModel> m_model;
    VQ::CAutoKeyboardLineEdit* m_edit = nullptr;
    nnservice::EKoTraderType m_tradeType = nnservice::TRADER_TYPE_STOCK;
    QVector<boost::shared_ptr<nnservice::CProduct>> m_products;
    bool m_showAll = true;
};

} // namespace ZR
