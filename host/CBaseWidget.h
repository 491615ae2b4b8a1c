#pragma once

#include "host/CEventWidgetT.h"
#include "host/CUiResourceChangeHandler.h"
#include "host/tradehost_export.h"

#include <QString>
#include <QWidget>

class QResizeEvent;

namespace VQ {

/// Base of every widget of the terminal.
class TRADEHOST_EXPORT CBaseWidget : public CEventWidgetT<QWidget>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    /// A widget named \a name (the library passes its class name or ""),
    /// drawn with a frame when \a framed is set.
    CBaseWidget(QString name, bool framed, QWidget* parent);
    ~CBaseWidget() override;

    /// Called when the widget becomes the active one.
    virtual void onActive();
    /// A UI event addressed to this widget; true when consumed.
    virtual bool handleEvent(int type, int arg1, int arg2, QString text, void* data);

protected:
    /// Overrides call it for what they do not handle themselves.
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace VQ
