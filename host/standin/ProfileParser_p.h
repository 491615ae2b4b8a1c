#pragma once

#include "host/standin/Profile.h"
#include "host/standin/ProfileShape_p.h"

#include <QByteArray>
#include <QString>

class QJsonObject;

namespace tradehost::detail {

// Reads a profile's sections one after the other (switches, modules, rights,
// accounts, products, account groups, product groups). On failure returns
// false, leaves out untouched and sets error to the first fault with its
// place.
//
// From the text, when its shape check passed with a complete layout: each
// value, and each element of a top-level list of objects, is parsed on its
// own by Qt, so the text is never one tree and the memory stays near the
// size of what is read. A fault of the syntax fails with "not JSON" and no
// place, and one may lie after a fault of the content that is reported
// instead: the caller lets Qt's message for the whole text win.
bool parseProfile(const QByteArray& json, const ProfileLayout& layout, Profile& out, QString& error);
// From Qt's tree of the whole text: for a text the shape check could not
// read to its end although Qt's parser takes it (Qt 5 takes any character
// after a backslash). The tree reader also refuses unknown keys.
bool parseProfile(const QJsonObject& root, Profile& out, QString& error);

} // namespace tradehost::detail
