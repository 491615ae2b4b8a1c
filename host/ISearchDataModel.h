#pragma once

#include "host/tradehost_export.h"

#include <QString>
#include <QStringList>

namespace VQ {

/// The data behind a CAutoKeyboardLineEdit: one text per entry.
class TRADEHOST_EXPORT ISearchDataModel
{
public:
    ISearchDataModel();

    /// The texts the user's input is matched against.
    virtual QStringList searchTexts() const = 0;
    /// The texts shown in the list, one per entry.
    virtual QStringList displayTexts() const = 0;
    /// The entry whose text is exactly this one, or -1.
    virtual int indexOfText(const QString& text) const = 0;
    /// The number of entries.
    virtual int getTestDataSize() const;
    /// Whether entry index matches the user's input: case-insensitive
    /// substring of its search text; empty input matches everything. It
    /// reads searchTexts() on every call: return a stored list. The edit
    /// narrows from the previous matches when the input grows at its end,
    /// so an entry refused for an input must be refused for every longer
    /// input that begins with it.
    virtual bool passFilter(int index, const QString& input) const;

    virtual ~ISearchDataModel();
};

} // namespace VQ
