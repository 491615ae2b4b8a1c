#pragma once

#include "apps/tradepanels/demo/DemoPanel.h"

class QLabel;

namespace tpdemo {

// Any other kind: its identifier, caption and allowed trade types.
class KindPanel : public DemoPanel
{
    Q_OBJECT
public:
    KindPanel(const QString& id, int widgetId, QWidget* parent);
    ~KindPanel() override;

    // Also shows the caption under the new trade type.
    void setTradeType(nnservice::EKoTraderType type) override;

private:
    void showKind();

    QLabel* m_caption = nullptr;
    QLabel* m_details = nullptr;
};

} // namespace tpdemo
