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
// trade type and the user holds a right for it. Typing in the search box
// filters; Down moves into the list, Enter opens the selected kind.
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
    QLineEdit* searchBox() const { return m_search; }
    QPushButton* openButton() const { return m_open; }
    // Focuses the search box with its text selected, so that typing
    // replaces it.
    void focusSearch();

Q_SIGNALS:
    void openRequested(const QString& id);

protected:
    // Down in the search box moves into the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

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
