#pragma once

class QObject;
class QString;

namespace ZR {

// Screen readers meet the account group selector's drop-down as what it is,
// a combo box named after what it chooses, with the chosen group as its
// value; the host's drop-down is a push button named after its text. Marks
// the drop-down and installs, once, the accessibility factory that builds
// that interface for what was marked.
void markAsAccessibleDropDown(QObject* dropDown);
// The chosen entry changed: a screen reader announces the new value.
void announceDropDownValue(QObject* dropDown, const QString& value);

} // namespace ZR
