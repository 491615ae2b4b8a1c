#include "apps/tradepanels/demo/ScreenFit.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tpdemo {

namespace {

// A title bar is about two lines of text high, a border a fifth of one.
constexpr int titleBarLines = 2;
constexpr int linesPerBorder = 5;

QScreen* screenOf(const QWidget* anchor)
{
    if (anchor && anchor->window()->windowHandle() && anchor->window()->windowHandle()->screen()) {
        return anchor->window()->windowHandle()->screen();
    }
    if (anchor) {
        if (QScreen* screen = QGuiApplication::screenAt(anchor->window()->geometry().center())) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

// The frame around the client area, when a window manager draws one: its
// left and right borders, and its title bar and bottom border.
QSize usualFrame(const QWidget* window)
{
    const int line = window->fontMetrics().height();
    const int border = std::max(1, line / linesPerBorder);
    return QSize(2 * border, titleBarLines * line + border);
}

} // namespace

bool liesInsideScreen(const QWidget* window)
{
    // Before the window is mapped its frame is not known, and the frame's
    // corner is where move() put it: room for a usual frame is kept, as
    // fitIntoScreen() does.
    const QRect frame = window->frameGeometry();
    const QRect outer =
        frame.size() == window->size() ? QRect(frame.topLeft(), window->size() + usualFrame(window)) : frame;
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    return screen && screen->availableGeometry().contains(outer);
}

void fitIntoScreen(QWidget* window, const QWidget* anchor)
{
    QScreen* screen = screenOf(anchor);
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize frame = usualFrame(window);

    const QSize room = (available.size() - frame).expandedTo(window->minimumSize());
    window->resize(window->size().boundedTo(room));

    QRect outer(QPoint(), window->size() + frame);
    outer.moveCenter(anchor ? anchor->window()->frameGeometry().center() : available.center());
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    // move() places the frame's corner for a top-level window.
    window->move(outer.topLeft());
}

} // namespace tpdemo
