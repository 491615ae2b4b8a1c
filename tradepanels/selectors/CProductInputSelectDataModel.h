#pragma once

#include "host/ISearchDataModel.h"
#include "tradepanels/tradepanels_export.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ZR {

/// The entries of the product search box: one display text and one item per
/// entry. An item is a QVariantList (identifier, text); the all-products
/// entry has identifier -3. The item of a product whose name is not valid
/// UTF-8 (or begins with a byte order mark) has a third value, the name's
/// bytes as the host gave them (QByteArray), which its text cannot give back.
class TRADEPANELS_EXPORT CProductInputSelectDataModel : public VQ::ISearchDataModel
{
public:
    /// No entries.
    CProductInputSelectDataModel();
    ~CProductInputSelectDataModel() override;

    /// The entries' texts; input is matched against them.
    QStringList searchTexts() const override;
    /// The entries' texts, as the list shows them.
    QStringList displayTexts() const override;
    /// The position of the entry with exactly this text; of equal texts the
    /// later entry wins. -1 when no entry has it.
    int indexOfText(const QString& text) const override;

    /// The number of entries.
    int count() const { return m_items.size(); }
    /// The text at a position; empty when the position is out of range.
    QString textAt(int index) const;
    /// The item at a position; invalid when the position is out of range.
    QVariant itemAt(int index) const;

    /// Empties the items, the texts and the text index, in this order.
    void clear();
    /// Replaces every entry at once (texts and items in the same order) and
    /// builds the text index in a single pass.
    void reset(QStringList texts, QList<QVariant> items);

private:
    // The box reads the chosen item's identifier in place, where itemAt()
    // would copy the item, its list and its text on every question.
    friend class CProductInputSelectWidget;

    QStringList m_texts;
    QList<QVariant> m_items;
    QMap<QString, int> m_textIndex;
};

} // namespace ZR
