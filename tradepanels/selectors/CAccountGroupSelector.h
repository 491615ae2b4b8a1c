#pragma once

#include "host/CAccountInfo.h"
#include "host/CBaseWidget.h"
#include "host/EKoTraderType.h"
#include "tradepanels/tradepanels_export.h"

#include <boost/shared_ptr.hpp>

#include <QMetaType>
#include <QString>

#include <list>

class QResizeEvent;

namespace VQ {
class CComboPushButton;
}

namespace ZR {

/// A drop-down of the user's account groups for one trade type: the
/// "全部账号" entry, the account product groups that hold products, and the
/// non-empty account groups of the trade type's broker types. Choosing an
/// entry reports the group (broker type and name) and then its accounts.
///
/// Each entry's data is its group key, a QVariantList (broker type, name);
/// broker type -2 marks "全部账号" and -1 an account product group.
/// See [docs/selectors.md](../../docs/selectors.md).
class TRADEPANELS_EXPORT CAccountGroupSelector : public VQ::CBaseWidget
{
    Q_OBJECT
public:
    /// An empty drop-down for \a tradeType; the list is filled by reload().
    CAccountGroupSelector(nnservice::EKoTraderType tradeType, QWidget* parent = nullptr);
    ~CAccountGroupSelector() override;

    /// Rebuilds the list from the user configuration, keeps the chosen group
    /// when it is listed again (same broker type and name), then reports the
    /// choice once, even when it did not change.
    void reload();
    /// Chooses "全部账号"; the drop-down's change callback reports it.
    void reset();
    /// Takes effect at the next reload().
    void setTradeType(nnservice::EKoTraderType tradeType);

    /// The trade type whose groups are listed.
    nnservice::EKoTraderType tradeType() const { return m_tradeType; }
    /// The drop-down itself, for hosts and tests that drive it as a user would.
    VQ::CComboPushButton* comboButton() const { return m_comboButton; }

Q_SIGNALS:
    /// The chosen group: its broker type (-2 for "全部账号", -1 for an account
    /// product group) and name. Emitted before sig_selectAccounts().
    void sig_selectGroup(int nBrokerType, QString qsGroupName);
    /// The accounts of the chosen group. An empty list from "全部账号" means
    /// all the user's accounts, not none
    /// ([docs/selectors.md](../../docs/selectors.md)).
    void sig_selectAccounts(const std::list<boost::shared_ptr<nnservice::CAccountInfo>>& accountInfos);

protected:
    /// Consumes host event 5 when \a arg2 is 0; passes every other event to
    /// the base.
    bool handleEvent(int type, int arg1, int arg2, QString text, void* data) override;
    /// Keeps the drop-down the size of the widget.
    void resizeEvent(QResizeEvent* event) override;
    /// Runs on every change of the drop-down's current entry and emits both
    /// signals; the arguments are not used, the current entry's group key
    /// decides.
    void onIndexChange(int index, QString text);

private:
    nnservice::EKoTraderType m_tradeType;
    VQ::CComboPushButton* m_comboButton = nullptr;
};

} // namespace ZR

Q_DECLARE_METATYPE(std::list<boost::shared_ptr<nnservice::CAccountInfo>>)
