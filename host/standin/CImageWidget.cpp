// The stand-in has no image files: it draws the message badges
// "zr_img_message_num_1" ... "_9" and "_N" itself, and nothing for other keys.
#include "host/CImageWidget.h"

#include <QPainter>

namespace VQ {

namespace {

// The badge text of "zr_img_message_num_<x>", or empty for other keys.
QString badgeText(const QString& key)
{
    static const QLatin1String prefix("zr_img_message_num_");
    if (!key.startsWith(prefix) || key.size() != prefix.size() + 1) {
        return {};
    }
    const QChar c = key.at(prefix.size());
    if ((c >= QLatin1Char('1') && c <= QLatin1Char('9')) || c == QLatin1Char('N')) {
        return QString(c);
    }
    return {};
}

} // namespace

struct CImageWidget::Private
{
    int type = 0;
    QString imageKey;
};

CImageWidget::CImageWidget(int type, const QString& imageKey, QWidget* parent)
    : QWidget(parent), d(new Private{type, imageKey})
{}

CImageWidget::~CImageWidget() = default;

void CImageWidget::setImage(const QString& imageKey)
{
    if (d->imageKey == imageKey) {
        return;
    }
    d->imageKey = imageKey;
    update();
}

QString CImageWidget::image() const
{
    return d->imageKey;
}

int CImageWidget::type() const
{
    return d->type;
}

QSize CImageWidget::sizeHint() const
{
    return QSize(16, 16);
}

void CImageWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QString text = badgeText(d->imageKey);
    if (text.isEmpty()) {
        return; // the stand-in has no image files
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0x20, 0x20));
    painter.drawEllipse(circle);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, side * 2 / 3));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, text);
}

} // namespace VQ
