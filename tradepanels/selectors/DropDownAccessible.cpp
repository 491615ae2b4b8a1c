/*
 * Presents marked buttons to assistive technology as combo boxes. Marking sets a dynamic property,
 * which the installed factory reads when Qt asks for an interface. Announcing a value only sends
 * events; the interface reads its text from the button itself, so the button should already show
 * the new entry.
 */
#include "tradepanels/selectors/DropDownAccessible_p.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ZR {

namespace {

const char* const kDropDownProperty = "zrAccessibleDropDown";

// The host's button shows the entry with '&' doubled, as a button text.
QString entryText(const QAbstractButton* button)
{
    // An entry shown as "A&&B" is read as "A&B"; a lone '&' stays.
    QString text = button->text();
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

class DropDownAccessible final : public QAccessibleWidget
{
public:
    explicit DropDownAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* button = static_cast<const QAbstractButton*>(widget());
        switch (t) {
        case QAccessible::Name:
            return button->accessibleName();
        case QAccessible::Value:
        case QAccessible::Description:
            return entryText(button);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.collapsed = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        // Press is accepted too, although actionNames() adds only the show-menu action. click()
        // does nothing while the button is disabled.
        if (actionName == showMenuAction() || actionName == pressAction()) {
            static_cast<QAbstractButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* dropDownFactory(const QString& /*className*/, QObject* object)
{
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button && button->property(kDropDownProperty).toBool()) {
        return new DropDownAccessible(button);
    }
    // Null lets Qt try its other factories, so unmarked objects keep their usual interface.
    return nullptr;
}

} // namespace

void markAsAccessibleDropDown(QObject* dropDown)
{
    static const bool installed = [] {
        QAccessible::installFactory(dropDownFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt caches an object's interface once built, so the mark must be set before the first query.
    dropDown->setProperty(kDropDownProperty, true);
}

void announceDropDownValue(QObject* dropDown, const QString& value)
{
    QAccessibleValueChangeEvent valueEvent(dropDown, value);
    QAccessible::updateAccessibility(&valueEvent);
    // text() gives the same entry for Description as for Value, so both changes are reported.
    QAccessibleEvent descriptionEvent(dropDown, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionEvent);
}

} // namespace ZR
