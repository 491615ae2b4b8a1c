#pragma once

#include "host/tradehost_export.h"

#include <QString>
#include <QWidget>

namespace VQ {

// Shows one image of the UI resources, named by its key. The stand-in draws
// the badge images "zr_img_message_num_1" ... "_9" and "_N" itself.
class TRADEHOST_EXPORT CImageWidget : public QWidget
{
    Q_OBJECT
public:
    CImageWidget(int type, const QString& imageKey, QWidget* parent = nullptr);
    ~CImageWidget() override;

    void setImage(const QString& imageKey);
    QString image() const;
    int type() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_type;
    QString m_imageKey;
};

} // namespace VQ
