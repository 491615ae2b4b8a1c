/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they stay in the global
 * namespace beside QString; a list prints as {"a", "b"}.
 */
#pragma once

// Readable Qt strings in GoogleTest failure messages.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (int i = 0; i < texts.size(); ++i) {
        *os << (i ? ", " : "") << '"' << texts.at(i).toStdString() << '"';
    }
    *os << '}';
}
