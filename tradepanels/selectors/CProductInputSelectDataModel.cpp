/*
 * Holds the product box's entries as parallel text and item lists plus a map from text to
 * position, so a position found by text also picks the item; CProductInputSelectWidget swaps all
 * three directly too.
 */
#include "tradepanels/selectors/CProductInputSelectDataModel.h"

#include <utility>

namespace ZR {

CProductInputSelectDataModel::CProductInputSelectDataModel() = default;

CProductInputSelectDataModel::~CProductInputSelectDataModel() = default;

QStringList CProductInputSelectDataModel::searchTexts() const
{
    return m_texts;
}

QStringList CProductInputSelectDataModel::displayTexts() const
{
    return m_texts;
}

int CProductInputSelectDataModel::indexOfText(const QString& text) const
{
    return m_textIndex.value(text, -1);
}

QString CProductInputSelectDataModel::textAt(int index) const
{
    if (index < 0 || index >= m_texts.size()) {
        return QString();
    }
    return m_texts.at(index);
}

QVariant CProductInputSelectDataModel::itemAt(int index) const
{
    // Bounded by the items' own count, since reset() does not compare the two lengths.
    if (index < 0 || index >= m_items.size()) {
        return QVariant();
    }
    return m_items.at(index);
}

void CProductInputSelectDataModel::clear()
{
    m_items.clear();
    m_texts.clear();
    m_textIndex.clear();
}

void CProductInputSelectDataModel::reset(QStringList texts, QList<QVariant> items)
{
    m_texts = std::move(texts);
    m_items = std::move(items);
    m_textIndex.clear();
    // Ascending order matters: insert() overwrites, so texts A, B, A leave A at 2 and B at 1.
    for (int p = 0; p < m_texts.size(); ++p) {
        m_textIndex.insert(m_texts.at(p), p);
    }
}

} // namespace ZR
