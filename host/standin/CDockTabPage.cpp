#include "host/CDockTabPage.h"
#include "host/IDockableWidget.h"
#include "host/standin/StandIn_p.h"

#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace VQ {

using tradehost::detail::recordCall;

struct CDockTabPage::Private
{
    QPointer<QWidget> widget; // the panel leaves on release
    QString title;
};

CDockTabPage::CDockTabPage(QWidget* parent) : QWidget(parent), d(new Private)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

CDockTabPage::~CDockTabPage() = default;

void CDockTabPage::setWidget(IDockableWidget* widget)
{
    if (this->widget() == widget) {
        return;
    }
    if (d->widget) {
        layout()->removeWidget(d->widget);
    }
    d->widget = widget;
    if (widget) {
        widget->setParent(this);
        layout()->addWidget(widget);
        widget->show();
    }
}

IDockableWidget* CDockTabPage::widget() const
{
    // A released panel leaves its page (it takes another parent or none)
    // but lives on: the page no longer holds it, and may take it back.
    if (!d->widget || d->widget->parentWidget() != this) {
        return nullptr;
    }
    return dynamic_cast<IDockableWidget*>(d->widget.data());
}

void CDockTabPage::updateTitle(const QString& title)
{
    recordCall("updateTitle", [&] { return title; });
    d->title = title;
    setWindowTitle(title);
    // The page may sit in the tab widget's stack directly or inside another
    // container: the tab belongs to whichever ancestor the tab widget holds.
    QTabWidget* tabs = nullptr;
    for (QWidget* ancestor = parentWidget(); ancestor && !tabs; ancestor = ancestor->parentWidget()) {
        tabs = qobject_cast<QTabWidget*>(ancestor);
    }
    if (tabs) {
        for (QWidget* candidate = this; candidate && candidate != tabs;
             candidate = candidate->parentWidget()) {
            const int index = tabs->indexOf(candidate);
            if (index >= 0) {
                // Tab texts take '&' as a mnemonic; captions are shown literally.
                QString text = title;
                text.replace(QLatin1Char('&'), QLatin1String("&&"));
                tabs->setTabText(index, text);
                break;
            }
        }
    }
    Q_EMIT titleChanged(title);
}

QString CDockTabPage::title() const
{
    return d->title;
}

} // namespace VQ
