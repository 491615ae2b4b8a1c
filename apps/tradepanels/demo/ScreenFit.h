#pragma once

class QWidget;

namespace tpdemo {

// Sizes and moves a top-level window before it is shown so that it lies
// inside the available area of the screen (the screen of `anchor`'s window,
// or the primary one), frame included, centred on `anchor` when given.
// A window manager's frame is not known before the window is mapped, so room
// for a usual one is kept.
void fitIntoScreen(QWidget* window, const QWidget* anchor = nullptr);

// Whether the window, with room for such a frame, lies inside the available
// area of the screen under its centre.
bool liesInsideScreen(const QWidget* window);

} // namespace tpdemo
