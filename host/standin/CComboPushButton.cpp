#include "host/CComboPushButton.h"

#include "host/CMenu.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVector>

namespace VQ {

namespace {

// Texts are shown literally: '&' would otherwise mark a mnemonic.
QString literal(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Closes the menu when the button is hidden: a panel that is released (or a
// page that is switched away) takes no popup of its own along.
class HideWatcher final : public QObject
{
public:
    HideWatcher(QWidget* watched, QWidget* popup) : QObject(watched), m_popup(popup)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && m_popup) {
            m_popup->hide();
        }
        return false;
    }

private:
    QPointer<QWidget> m_popup;
};

// The drop-down arrow at the right of the button.
class ArrowMark final : public QWidget
{
public:
    explicit ArrowMark(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(8, 5);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        const QPointF points[3] = {QPointF(0, 0), QPointF(width(), 0), QPointF(width() / 2.0, height())};
        painter.drawPolygon(points, 3);
    }
};

} // namespace

struct CComboPushButton::Private
{
    struct Entry
    {
        QString text;
        QVariant data;
        bool separatorAfter = false;
        bool enabled = true;
        QPointer<CMenu> subMenu;
        quint64 serial = 0;
    };

    // The position of the entry a menu action stands for: the same entry
    // where it moved to, else (the owner rebuilt the entries while the menu
    // was open) the entry that now shows the same text and data; -1 when
    // there is none.
    int positionOf(quint64 serial, const QString& text, const QVariant& data) const
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).serial == serial) {
                return i;
            }
        }
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).text == text && entries.at(i).data == data) {
                return i;
            }
        }
        return -1;
    }

    // What one action of the menu stands for: the entry it was last made
    // to show, by serial number, text and data, and the separator after it.
    // Actions are kept and updated in place from one opening to the next:
    // making thousands of them anew is most of the cost of opening the
    // list, and entries mostly come back unchanged after a reload.
    struct Shown
    {
        QAction* action = nullptr;
        QAction* separator = nullptr;
        bool subMenu = false;
        quint64 serial = 0;
        QString text;
        QVariant data;
    };

    QString imageKey;
    int itemHeight = 0;
    int maxVisibleItems = 0;
    QVector<Entry> entries;
    int current = -1;
    boost::function<void(int, QString)> callback;
    CMenu* menu = nullptr;
    QVector<Shown> shown;  // one per action of the menu, in menu order
    bool menuDirty = true; // the menu is brought up to date when it opens, not per entry
    quint64 nextSerial = 1;
    QObject* hideWatcher = nullptr;
    // Owns the menu's actions. Not the menu: a widget walks its children
    // each time it is shown or hidden, thousands of actions among them.
    QObject* actionOwner = nullptr;
};

CComboPushButton::CComboPushButton(const QString& imageKey, int padding, int arrowMargin, int itemHeight,
                                   int radius, int maxVisibleItems, QWidget* parent)
    : QPushButton(parent), d(new Private)
{
    Q_UNUSED(radius);
    d->imageKey = imageKey;
    d->itemHeight = itemHeight;
    d->maxVisibleItems = maxVisibleItems;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(qMax(0, padding), 0, qMax(0, arrowMargin), 0);
    layout->addStretch(1);
    layout->addWidget(new ArrowMark(this), 0, Qt::AlignVCenter);

    d->menu = new CMenu(this);
    connect(this, &QPushButton::clicked, this, &CComboPushButton::showPopup);
    d->hideWatcher = new HideWatcher(this, d->menu);
    d->actionOwner = new QObject(this);
}

CComboPushButton::~CComboPushButton()
{
    // Events that reach the button while QWidget tears it down must not
    // find a watcher that outlives d.
    delete d->hideWatcher;
}

void CComboPushButton::addItem(int index, const QString& text, const QVariant& data, bool separatorAfter,
                               bool enabled, CMenu* subMenu)
{
    Private::Entry entry;
    entry.text = text;
    entry.data = data;
    entry.separatorAfter = separatorAfter;
    entry.enabled = enabled;
    entry.subMenu = subMenu;
    entry.serial = d->nextSerial++;
    if (index < 0 || index >= d->entries.size()) {
        d->entries.append(std::move(entry));
    } else {
        d->entries.insert(index, std::move(entry));
        // The current entry stays the same one; only its position moves.
        if (d->current >= index) {
            ++d->current;
        }
    }
    d->menuDirty = true;
}

void CComboPushButton::clear()
{
    d->entries.clear();
    d->current = -1;
    d->menuDirty = true;
    setText(QString());
}

void CComboPushButton::setCurrentItem(int index)
{
    if (index < 0 || index >= d->entries.size() || index == d->current) {
        return;
    }
    d->current = index;
    const QString text = d->entries.at(index).text;
    setText(literal(text));
    // The owner's callback may delete this button or replace the callback:
    // call a copy, and check, as Qt's widgets do after an emit.
    const QPointer<CComboPushButton> self(this);
    if (const boost::function<void(int, QString)> callback = d->callback) {
        callback(index, text);
        if (!self) {
            return;
        }
    }
    Q_EMIT currentItemChanged(index);
}

int CComboPushButton::currentItem() const
{
    return d->current;
}

QVariant CComboPushButton::currentVar() const
{
    return itemData(d->current);
}

QString CComboPushButton::currentText() const
{
    return itemText(d->current);
}

int CComboPushButton::count() const
{
    return d->entries.size();
}

QString CComboPushButton::itemText(int index) const
{
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).text : QString();
}

QVariant CComboPushButton::itemData(int index) const
{
    return index >= 0 && index < d->entries.size() ? d->entries.at(index).data : QVariant();
}

void CComboPushButton::setChangeIndexCallback(boost::function<void(int, QString)> callback)
{
    d->callback = std::move(callback);
}

void CComboPushButton::showPopup()
{
    if (d->entries.isEmpty()) {
        return;
    }
    if (d->menuDirty) {
        const int count = d->entries.size();
        // Each removal searches the menu's list of actions: far fewer
        // entries than actions are quicker made anew.
        if (count < d->shown.size() / 2) {
            d->menu->clear(); // takes the actions off the menu from the front, each at once
            for (const Private::Shown& shown : qAsConst(d->shown)) {
                delete shown.separator;
                delete shown.action;
            }
            d->shown.clear();
        }
        while (d->shown.size() > count) {
            const Private::Shown last = d->shown.takeLast();
            delete last.separator;
            delete last.action;
        }
        for (int i = 0; i < count; ++i) {
            const Private::Entry& entry = d->entries.at(i);
            if (i == d->shown.size()) {
                Private::Shown fresh;
                fresh.action = new QAction(literal(entry.text), d->actionOwner);
                fresh.text = entry.text;
                fresh.action->setEnabled(entry.enabled);
                // Connected to the action after the menu is: a slot that
                // deletes this button (and so the menu) runs when QMenu is
                // done with the action, which it is not while it emits
                // QMenu::triggered. The click goes by what the action showed,
                // as the entries may have changed while the menu was open.
                connect(fresh.action, &QAction::triggered, this, [this, i] {
                    if (i >= d->shown.size() || d->shown.at(i).subMenu) {
                        return; // a submenu's own entries choose nothing here
                    }
                    const Private::Shown clicked = d->shown.at(i);
                    const int index = d->positionOf(clicked.serial, clicked.text, clicked.data);
                    if (index >= 0) {
                        setCurrentItem(index);
                    }
                });
                d->menu->addAction(fresh.action);
                d->shown.append(std::move(fresh));
            }
            Private::Shown& shown = d->shown[i];
            if (shown.text != entry.text) {
                shown.action->setText(literal(entry.text));
                shown.text = entry.text;
            }
            shown.action->setEnabled(entry.enabled);
            // The submenu's own action is owned by the submenu; ours opens it.
            if (shown.action->menu() != entry.subMenu.data()) {
                shown.action->setMenu(entry.subMenu);
            }
            shown.subMenu = !entry.subMenu.isNull();
            if (entry.separatorAfter && !shown.separator) {
                shown.separator = new QAction(d->actionOwner);
                shown.separator->setSeparator(true);
                d->menu->insertAction(i + 1 < d->shown.size() ? d->shown.at(i + 1).action : nullptr,
                                      shown.separator);
            } else if (!entry.separatorAfter && shown.separator) {
                delete shown.separator;
                shown.separator = nullptr;
            }
            shown.serial = entry.serial;
            shown.data = entry.data;
        }
        d->menuDirty = false;
    }
    d->menu->setMinimumWidth(width());
    if (d->current >= 0 && d->current < d->shown.size()) {
        d->menu->setActiveAction(d->shown.at(d->current).action);
    }
    d->menu->popup(mapToGlobal(rect().bottomLeft()));
}

} // namespace VQ
