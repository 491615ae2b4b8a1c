#pragma once

#include <QLabel>

namespace tpdemo {

// A one-line plain-text label that is the first thing in its row to give up
// room: narrower than its text, it shows the text elided at the end and the
// whole text as its tool tip. Its size hint is the whole text, so it is
// drawn whole wherever there is room for it.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the text does not fit and is shown elided.
    bool isElided() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text goes: the contents less the margin.
    QRect textRoom() const;
};

} // namespace tpdemo
