#pragma once

#include "host/tradehost_export.h"

#include <QMenu>

namespace VQ {

/// The terminal's skinned menu.
class TRADEHOST_EXPORT CMenu : public QMenu
{
    Q_OBJECT
public:
    /// An empty menu.
    explicit CMenu(QWidget* parent = nullptr);
    ~CMenu() override;
};

} // namespace VQ
