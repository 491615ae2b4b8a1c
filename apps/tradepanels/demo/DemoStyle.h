#pragma once

class QApplication;

namespace tpdemo {

// The terminal's look: a dark Fusion palette, a CJK-capable font and a few
// style rules for tabs, tables and toolbars.
void applyDemoStyle(QApplication& app);

} // namespace tpdemo
