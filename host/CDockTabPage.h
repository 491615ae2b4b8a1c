#pragma once

#include "host/tradehost_export.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace VQ {

class IDockableWidget;

/// The page of a dock tab that holds one panel. Put into a QTabWidget, its
/// updateTitle sets the text of its own tab.
class TRADEHOST_EXPORT CDockTabPage : public QWidget
{
    Q_OBJECT
public:
    /// An empty page.
    explicit CDockTabPage(QWidget* parent = nullptr);
    ~CDockTabPage() override;

    /// Makes the panel a child of this page that fills it.
    void setWidget(IDockableWidget* widget);
    /// The panel; null before setWidget() and once the panel has left.
    IDockableWidget* widget() const;

    /// The caption of the tab that holds this page.
    void updateTitle(const QString& title);
    /// The caption last given to updateTitle().
    QString title() const;

Q_SIGNALS:
    /// updateTitle() was called.
    void titleChanged(const QString& title);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace VQ
