#pragma once

#include "host/tradehost_export.h"

#include <boost/function.hpp>

#include <QPushButton>
#include <QString>
#include <QVariant>

#include <memory>

namespace VQ {

class CMenu;

/// A drop-down button: shows its current entry and opens its list on click.
///
/// imageKey names the button image; the five integers are the text padding,
/// the arrow margin, the item height, the corner radius and the maximum
/// number of visible items. The change callback runs on every change of the
/// current entry, by the user or by setCurrentItem, and not when it stays.
class TRADEHOST_EXPORT CComboPushButton : public QPushButton
{
    Q_OBJECT
public:
    /// An empty drop-down; see the class description for the arguments.
    CComboPushButton(const QString& imageKey, int padding, int arrowMargin, int itemHeight, int radius,
                     int maxVisibleItems, QWidget* parent = nullptr);
    ~CComboPushButton() override;

    /// Inserts an entry at position index (appends when index is count() or
    /// out of range). A separator follows it when separatorAfter is set; a
    /// disabled entry cannot be chosen; a submenu opens from the entry.
    void addItem(int index, const QString& text, const QVariant& data, bool separatorAfter, bool enabled,
                 CMenu* subMenu);
    /// Removes every entry; afterwards there is no current entry (-1).
    void clear();
    /// Makes entry \a index the current one.
    void setCurrentItem(int index);
    /// The current entry; -1 when there is none.
    int currentItem() const;
    /// The current entry's data; invalid when there is none.
    QVariant currentVar() const;
    /// The current entry's text; empty when there is none.
    QString currentText() const;
    /// The number of entries.
    int count() const;
    /// The text of entry \a index.
    QString itemText(int index) const;
    /// The data of entry \a index.
    QVariant itemData(int index) const;

    /// Called with the new current entry's index and text on every change.
    void setChangeIndexCallback(boost::function<void(int, QString)> callback);

    /// Opens the list below the button (what a click does).
    void showPopup();

Q_SIGNALS:
    /// The current entry changed.
    void currentItemChanged(int index);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VQ
