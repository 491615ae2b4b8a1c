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

/// A type-ahead product picker: the "全部产品" entry (when shown) and one entry
/// per product. The owner sets the products, calls refreshData(), and later
/// asks which products and accounts the chosen entry stands for.
/// See [docs/selectors.md](../../docs/selectors.md).
class TRADEPANELS_EXPORT CProductInputSelectWidget : public VQ::CBaseWidget
{
    Q_OBJECT
public:
    /// An empty box; the list is filled by refreshData(). \a editType goes
    /// unchanged to the constructor of the host's VQ::CAutoKeyboardLineEdit;
    /// what it means is the host's, the library reads nothing into it
    /// ([docs/selectors.md](../../docs/selectors.md)).
    explicit CProductInputSelectWidget(int editType, QWidget* parent = nullptr);
    ~CProductInputSelectWidget() override;

    /// Stored only; the list changes at the next refreshData(). \a showAll
    /// lists the "全部产品" entry.
    void setTradeType(nnservice::EKoTraderType type, bool showAll);
    /// Keeps the given products that are not null and have an identifier of
    /// 0 or more; the list changes at the next refreshData().
    void setProducts(const QVector<boost::shared_ptr<nnservice::CProduct>>& products);
    /// setProducts() with all products of the user.
    void resetProducts();
    /// Rebuilds the list from the products, keeping the chosen entry when its
    /// product is listed again; does nothing while no entry is chosen.
    void refreshData();

    /// Chooses the first product with that identifier; unknown: no change.
    void setCurrentProduct(int productId);
    /// Chooses the entry at \a index.
    void setCurrentIndex(int index);
    /// The chosen entry; -1 while none is chosen.
    int currentIndex() const;

    /// The products the chosen entry stands for: all of them for "全部产品",
    /// else the one product as the host returns it (null when unknown).
    QVector<boost::shared_ptr<nnservice::CProduct>> getProducts() const;
    /// Whether getProducts() holds the product with that identifier.
    bool containsProduct(int productId) const;
    /// The accounts of the chosen products, once per product that lists them.
    /// With n > 0 and a single product chosen, only that product counts.
    QVector<boost::shared_ptr<CAccount>> getAccounts(int n) const;
    /// Every account description of the chosen products, as listed.
    std::list<boost::shared_ptr<nnservice::CAccountInfo>> getAccountInfos() const;

    /// Passed on to the edit (VQ::CAutoKeyboardLineEdit::setEditAndArrowSeparation()).
    void setEditAndArrowSeparation(bool on);
    /// Passed on to the edit (VQ::CAutoKeyboardLineEdit::setItemToolTipShow()).
    void setItemToolTipShow(bool on);
    /// The edit; null once a widget the host moved it into has deleted it.
    VQ::CAutoKeyboardLineEdit* getAutoKeyboardLineEdit() const;

    /// The trade type given to setTradeType().
    nnservice::EKoTraderType tradeType() const { return m_tradeType; }
    /// The entries behind the edit, for hosts and tests.
    const CProductInputSelectDataModel* dataModel() const { return m_model.get(); }

    /// 200 by 24.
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
