#include "apps/tradepanels/demo/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tpdemo {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for the ellipsis and a character or two, at the height of a line.
    QSize size = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    size.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("…")) * 3 + margins.left() +
                  margins.right() + 2 * margin());
    return size;
}

QRect ElidedLabel::textRoom() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

bool ElidedLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > textRoom().width();
}

bool ElidedLabel::event(QEvent* event)
{
    // The whole text as tool tip, only while it is cut; a tool tip set on the
    // label by its owner wins.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isElided()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = textRoom();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    const auto flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    style()->drawItemText(&painter, room, flags, palette(), isEnabled(), shown, foregroundRole());
}

} // namespace tpdemo
