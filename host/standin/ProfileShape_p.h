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

// Checks a profile's JSON text against the shape of the format in one pass
// over the bytes, before Qt builds a tree of it: every object key is one the
// format knows, at most once per object; containers sit only where the
// format has them (so nothing nests deeper than four levels); no string holds
// a raw control character; there are at most maxProfileValues values. Returns the first fault with its place
// (as the reader words it, e.g. `modules[0]: expected a string`), or an empty string. Faults of the JSON
// syntax itself are left to Qt's parser, which names them with their offset: the check stops quietly where
// the text stops being JSON.
//
// Qt's tree costs some 30 bytes per value and far more per container, so a
// misplaced container is refused at once, without that cost.
QString checkProfileShape(const QByteArray& json);

} // namespace tradehost::detail
