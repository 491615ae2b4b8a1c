#pragma once

#include "host/CPushButton.h"
#include "tradepanels/tradepanels_export.h"

#include <QPoint>
#include <QSize>

class QResizeEvent;
class QWidget;

namespace VQ {
class CImageWidget;
}

namespace ZR {

/// The status-bar button "查看消息" with a badge in its top-right corner that
/// shows the number of unread messages: the digit for 1 to 9, "N" for more,
/// nothing when there are none.
/// See [docs/filters-and-badge.md](../../docs/filters-and-badge.md).
class TRADEPANELS_EXPORT CViewMessagesWidget : public VQ::CPushButton
{
    Q_OBJECT
public:
    /// A button with no badge. \a buttonType goes unchanged to the host's
    /// VQ::CPushButton, whose skin variant it selects; the library gives it no
    /// meaning of its own ([docs/filters-and-badge.md](../../docs/filters-and-badge.md)).
    explicit CViewMessagesWidget(int buttonType, QWidget* parent = nullptr);
    ~CViewMessagesWidget() override;

    /// Any number is kept as given; zero or less hides the badge.
    void setMessageNum(int n);
    /// The number last given to setMessageNum(); 0 at first.
    int messageNum() const;

    /// The badge, for reading its state (image, geometry, visibility). The
    /// button owns it and keeps it placed.
    const VQ::CImageWidget* badge() const;

    /// The size the UI resources give the button (what the constructor
    /// resizes it to), so that a layout such as a status bar keeps it.
    QSize sizeHint() const override;

protected:
    /// Keeps the badge in the top-right corner while there are messages.
    void resizeEvent(QResizeEvent* event) override;
    /// Places the badge in the top-right corner of a button of the given
    /// size; the point is not used.
    void resetNumImagePosition(QPoint pos, QSize size);

private:
    bool m_hasMessages = false;
    int m_messageNum = 0;
    VQ::CImageWidget* m_badge = nullptr;
};

} // namespace ZR
