#pragma once

#include "host/tradehost_export.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace VQ {

/// Shows one image of the UI resources, named by its key.
class TRADEHOST_EXPORT CImageWidget : public QWidget
{
    Q_OBJECT
public:
    /// Shows image \a imageKey; \a type is the host's kind of image widget.
    CImageWidget(int type, const QString& imageKey, QWidget* parent = nullptr);
    ~CImageWidget() override;

    /// Shows another image.
    void setImage(const QString& imageKey);
    /// The key of the image shown.
    QString image() const;
    /// The type given at construction.
    int type() const;

    /// The image's size.
    QSize sizeHint() const override;

protected:
    /// Draws the image.
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VQ
