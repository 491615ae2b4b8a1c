#pragma once

#include "apps/tradepanels/demo/DemoPanel.h"
#include "host/CAccountInfo.h"

#include <boost/shared_ptr.hpp>

#include <list>

class QLabel;
class QTableView;

namespace ZR {
class CAccountGroupSelector;
}

namespace tpdemo {

class AccountTableModel;

// "act": an account group selector over a table of the chosen group's
// accounts (name, key, broker type, logged in).
class AccountsPanel : public DemoPanel
{
    Q_OBJECT
public:
    AccountsPanel(int widgetId, QWidget* parent);
    ~AccountsPanel() override;

    // Points the selector at the trade type and reloads it.
    void setTradeType(nnservice::EKoTraderType type) override;

    ZR::CAccountGroupSelector* groupSelector() const { return m_groups; }
    QTableView* table() const { return m_table; }
    // Chooses the first entry with that caption; false when there is none.
    bool chooseGroup(const QString& caption);

protected:
    QJsonObject state() const override;
    void applyState(const QJsonObject& state) override;

private:
    void showAccounts(const std::list<boost::shared_ptr<nnservice::CAccountInfo>>& accounts);

    ZR::CAccountGroupSelector* m_groups = nullptr;
    QLabel* m_summary = nullptr;
    AccountTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QString m_groupName;
};

} // namespace tpdemo
