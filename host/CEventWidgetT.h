#pragma once

#include "host/CEventDeliverer.h"

#include <QHBoxLayout>
#include <QWidget>

namespace VQ {

/// A widget of kind T with an event-deliverer part.
template <class T> class CEventWidgetT : public T, public CEventDeliverer
{
public:
    /// Constructs the T part with \a parent.
    explicit CEventWidgetT(QWidget* parent = nullptr) : T(parent) {}

    /// Makes child fill this widget with the given margins.
    void setInnerStretchWidget(QWidget* child, int left, int top, int right, int bottom)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(left, top, right, bottom);
        layout->setSpacing(0);
        layout->addWidget(child);
    }
};

} // namespace VQ
