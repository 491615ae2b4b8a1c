/*
 * Fills a dock panel with two labels, a heading and a block of facts about the panel's own id.
 * Both are rebuilt together by showKind(), once at construction and again after each trade type
 * change, so they describe the same id and type.
 */
#include "apps/tradepanels/demo/KindPanel.h"

#include "apps/tradepanels/demo/TradeTypeChoice.h"
#include "tradepanels/catalogue/PanelTitle.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace tpdemo {

KindPanel::KindPanel(const QString& id, int widgetId, QWidget* parent) : DemoPanel(id, widgetId, parent)
{
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("kindCaption"));
    // Plain text keeps a caption that contains markup characters from being rendered as rich text.
    m_caption->setTextFormat(Qt::PlainText);
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("kindDetails"));
    m_details->setTextFormat(Qt::PlainText);
    m_details->setWordWrap(true);
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body()->addWidget(m_caption);
    body()->addWidget(m_details, 1);
    showKind();
}

KindPanel::~KindPanel() = default;

void KindPanel::setTradeType(nnservice::EKoTraderType type)
{
    // The base class goes first because showKind() reads the type back through tradeType().
    DemoPanel::setTradeType(type);
    showKind();
}

void KindPanel::showKind()
{
    const QString caption = ZR::getTitle(id(), tradeType());
    m_caption->setText(caption.isEmpty() ? id() : caption);
    QStringList allowed;
    const auto types = getDockWidgetInfo(id()).m_tradeTypes;
    const auto choices = tradeTypeChoices();
    for (const nnservice::EKoTraderType type : choices) {
        if (type != nnservice::TRADER_TYPE_SET_C5DFF && types.testFlag(type)) {
            allowed << tradeTypeLabel(type);
        }
    }
    // One arg() call with all five texts fills the places in a single pass, so a "%1" inside a
    // caption stays as it is.
    m_details->setText(tr("Identifier: %1\nCaption under %2: %3\nCopiable: %4\nAllowed in: %5")
                           .arg(id(), tradeTypeLabel(tradeType()), caption.isEmpty() ? tr("(none)") : caption,
                                isCopiable(id()) ? tr("yes") : tr("no"),
                                allowed.isEmpty() ? tr("(none)") : allowed.join(QStringLiteral(", "))));
}

} // namespace tpdemo
