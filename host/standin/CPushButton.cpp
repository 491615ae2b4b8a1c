#include "host/CPushButton.h"

namespace VQ {

struct CPushButton::Private
{
    QString imageKey;
    int buttonType = 0;
};

CPushButton::CPushButton(const QString& imageKey, int buttonType, int padding, int minWidth, int radius,
                         int height, QWidget* parent)
    : QPushButton(parent), d(new Private{imageKey, buttonType})
{
    Q_UNUSED(padding);
    Q_UNUSED(radius);
    if (minWidth > 0) {
        setMinimumWidth(minWidth);
    }
    // A floor, not a fixed height: owners size the button from the UI
    // resources (the message button is taller than the skin's minimum).
    if (height > 0) {
        setMinimumHeight(height);
    }
}

CPushButton::~CPushButton() = default;

QString CPushButton::imageKey() const
{
    return d->imageKey;
}

int CPushButton::buttonType() const
{
    return d->buttonType;
}

} // namespace VQ
