#pragma once

#include "host/EKoTraderType.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tpdemo {

// A searchable list of every catalogue kind with its caption under the
// current trade type; a kind can be opened only when it is allowed in that
// trade type and the user holds a right for it.
class PanelChooser : public QWidget
{
    Q_OBJECT
public:
    explicit PanelChooser(QWidget* parent = nullptr);
    ~PanelChooser() override;

    void setTradeType(nnservice::EKoTraderType type);
    // Whether the entry of that kind can be opened now; false for unknown kinds.
    bool isOpenable(const QString& id) const;
    QListWidget* list() const { return m_list; }

Q_SIGNALS:
    void openRequested(const QString& id);

private:
    void refresh();
    void applySearch();
    void openCurrent();

    nnservice::EKoTraderType m_tradeType = nnservice::TRADER_TYPE_STOCK;
    QLineEdit* m_search = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_open = nullptr;
};

} // namespace tpdemo
