#include "host/CComboPushButton.h"

#include "host/CMenu.h"

#include <QAction>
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

const char* const entryProperty = "tradehostEntry";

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
    };

    QString imageKey;
    int itemHeight = 0;
    int maxVisibleItems = 0;
    QVector<Entry> entries;
    int current = -1;
    boost::function<void(int, QString)> callback;
    CMenu* menu = nullptr;
    bool menuDirty = true; // the menu is built when it opens, not per entry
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
    connect(d->menu, &QMenu::triggered, this, [this](QAction* action) {
        // Actions of a submenu reach this signal too; only entries count.
        const QVariant entry = action->property(entryProperty);
        if (action->parent() == d->menu && entry.isValid()) {
            setCurrentItem(entry.toInt());
        }
    });
    connect(this, &QPushButton::clicked, this, &CComboPushButton::showPopup);
}

CComboPushButton::~CComboPushButton() = default;

void CComboPushButton::addItem(int index, const QString& text, const QVariant& data, bool separatorAfter,
                               bool enabled, CMenu* subMenu)
{
    Private::Entry entry;
    entry.text = text;
    entry.data = data;
    entry.separatorAfter = separatorAfter;
    entry.enabled = enabled;
    entry.subMenu = subMenu;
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
        d->menu->clear();
        for (int i = 0; i < d->entries.size(); ++i) {
            const Private::Entry& entry = d->entries.at(i);
            QAction* action = nullptr;
            if (entry.subMenu) {
                // The submenu's own action is owned by the submenu; ours opens it.
                action = new QAction(literal(entry.text), d->menu);
                action->setMenu(entry.subMenu);
                d->menu->addAction(action);
            } else {
                action = d->menu->addAction(literal(entry.text));
            }
            action->setProperty(entryProperty, i);
            action->setEnabled(entry.enabled);
            if (entry.separatorAfter) {
                d->menu->addSeparator();
            }
        }
        d->menuDirty = false;
    }
    d->menu->setMinimumWidth(width());
    const QList<QAction*> actions = d->menu->actions();
    for (QAction* action : actions) {
        if (action->property(entryProperty).toInt() == d->current &&
            action->property(entryProperty).isValid()) {
            d->menu->setActiveAction(action);
            break;
        }
    }
    d->menu->popup(mapToGlobal(rect().bottomLeft()));
}

} // namespace VQ
