#pragma once

#include "host/tradehost_export.h"

#include <QPushButton>
#include <QString>

#include <memory>

namespace VQ {

/// The terminal's skinned push button.
///
/// imageKey names the button's background image; buttonType selects the
/// skin's variant; the four integers are the horizontal text padding, the
/// minimum width, the corner radius and the minimum height, in pixels.
class TRADEHOST_EXPORT CPushButton : public QPushButton
{
    Q_OBJECT
public:
    /// A button; see the class description for the arguments.
    CPushButton(const QString& imageKey, int buttonType, int padding, int minWidth, int radius, int height,
                QWidget* parent = nullptr);
    ~CPushButton() override;

    /// The image key given at construction.
    QString imageKey() const;
    /// The button type given at construction.
    int buttonType() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VQ
