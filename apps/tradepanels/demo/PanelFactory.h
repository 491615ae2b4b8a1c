#pragma once

#include <QString>

class QWidget;

namespace tpdemo {

class DemoPanel;

// The sample panel for a catalogue kind: accounts for "act", a data view for
// "odr" and "pst", a plain description for every other kind.
DemoPanel* createPanel(const QString& id, int widgetId, QWidget* parent = nullptr);

} // namespace tpdemo
