#pragma once

#include <QByteArray>
#include <QString>

namespace tradehost::detail {

// The most values (numbers, strings, booleans, nulls, arrays and objects) a
// profile may hold. A user's profile has about eleven per account (1.1
// million for 100,000 accounts), so the file size limit holds some 3.5
// million of them at that density; denser input (a list of millions of
// tiny values) would cost Qt's tree far more per byte than a real profile.
constexpr int maxProfileValues = 8 * 1024 * 1024;

// Where the value of each top-level key lies in a profile's text, as the
// shape check found it: the reader parses one value, or one element of a
// list of objects, at a time instead of the whole text.
struct ProfileLayout
{
    // A value's bytes, [begin, end) in the text; begin < 0 for a key the
    // profile leaves out.
    struct Span
    {
        int begin = -1;
        int end = -1;
        int size = 0; // the elements of a list, else 0
        bool isPresent() const { return begin >= 0; }
    };

    // The value of the top-level key (one of the format's), or an absent span.
    Span value(const char* key) const;

    // The text is one object with nothing but white space after it, and it
    // is JSON as far as the check reads it (numbers, literals and the bytes
    // of strings are Qt's to judge). Else the spans are not to be used.
    bool complete = false;
    Span values[12]; // in the order of the format's top-level keys
};

// Checks a profile's JSON text against the shape of the format in one pass
// over the bytes, before Qt parses any of it: every object key is one the
// format knows, at most once per object; containers sit only where the
// format has them (so nothing nests deeper than four levels); no string holds
// a raw control character; there are at most maxProfileValues values. Returns
// the first fault with its place (as the reader words it, e.g. `modules[0]:
// expected a string`), or an empty string, and fills *layout when given.
// Faults of the JSON syntax itself are left to Qt's parser, which names them
// with their offset: the check stops quietly where the text stops being JSON
// (and the layout is not complete).
//
// Qt's tree costs some 30 bytes per value and far more per container, so a
// misplaced container is refused at once, without that cost.
QString checkProfileShape(const QByteArray& json, ProfileLayout* layout = nullptr);

} // namespace tradehost::detail
