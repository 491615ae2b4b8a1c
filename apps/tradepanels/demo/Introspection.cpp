/*
 * Describes a running window as JSON, down to whether the texts it shows fit the room they have,
 * and writes the result to a file. An event filter and two connections set up in the constructor
 * call write on the window's first show, its close, the request shortcut and the application's
 * quit. Each write has report build a new document, which passes the top-level windows through
 * describeWindow and collect, and collect asks describeWidget to pick a helper by widget type. The
 * helpers that measure text fill a Fit, and addFit stores its verdict under "elided". The tab bar,
 * header and collect code reads that key back by name, so the spelling must stay the same
 * throughout.
 */
#include "apps/tradepanels/demo/Introspection.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace tpdemo {

namespace {

QJsonArray rectArray(QRect r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

// What a piece of text needs against what it has. Qt elides some texts
// (tabs, header sections, placeholders) and clips others (labels, buttons,
// combo boxes); either way the text is cut when it needs more than it has.
struct Fit
{
    // Both are pixels, and widths except for a word-wrapped label, where both are heights. They
    // stay 0 and 0 where there is no text to judge. A text that fits exactly is not cut: 80 needed
    // in 80 fits, 81 does not.
    int needed = 0;
    int available = 0;
    bool cut() const { return needed > available; }
};

// The key is "textWidth" even for a word-wrapped label, whose two numbers are heights.
void addFit(QJsonObject& entry, Fit fit)
{
    entry.insert(QStringLiteral("textWidth"), fit.needed);
    entry.insert(QStringLiteral("available"), fit.available);
    entry.insert(QStringLiteral("elided"), fit.cut());
}

// Width of a text as Qt draws it: "&" marks a mnemonic in buttons and tabs.
int textWidth(const QFontMetrics& metrics, const QString& text, bool mnemonic)
{
    // With the mnemonic flag "&File" is measured as "File"; without it the ampersand counts as a
    // drawn character. A text with line breaks gives the width of its widest line.
    const QSize size = metrics.size(mnemonic ? Qt::TextShowMnemonic : 0, text);
    return size.width();
}

QString className(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

// The caller drops labels without text first. The room is worked out from the label's geometry as
// it is now, so the numbers hold only once the layouts have run.
QJsonObject describeLabel(const QLabel* label)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("text"), label->text());
    if (const QWidget* buddy = label->buddy()) {
        entry.insert(QStringLiteral("buddy"), buddy->objectName());
    }
    QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // Only an indent set to a positive number is taken off; QLabel's default is -1, which leaves
    // the room as it is.
    if (label->indent() > 0) {
        room.adjust(label->indent(), 0, 0, 0);
    }
    Fit fit;
    if (label->wordWrap()) {
        // A wrapped text is cut when its lines need more height than it has.
        fit.needed = label->heightForWidth(label->width());
        fit.available = label->height();
    } else {
        fit.needed = textWidth(label->fontMetrics(), label->text(), label->textFormat() != Qt::PlainText);
        fit.available = room.width();
        // Measured as plain characters, rich text would count its tags. The label's minimum width
        // replaces that number, less what lies outside the text room, so that both sides of the
        // comparison leave out frame and margins. With a hint of 120, a label 100 wide and a room
        // of 90, needed is 120 - 10 = 110 against 90, and the text counts as cut.
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            fit.needed = label->minimumSizeHint().width() - (label->width() - room.width());
        }
    }
    addFit(entry, fit);
    return entry;
}

QJsonObject describeButton(const QAbstractButton* button)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("text"), button->text());
    Fit fit;
    // The style decides how much of a push button is left for its contents, so it is asked with an
    // option like the one the button paints with. The button's own initStyleOption is protected,
    // hence the fields set one by one here; the line edit, combo box, tab and header helpers do
    // the same.
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->isFlat()) {
            option.features |= QStyleOptionButton::Flat;
        }
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        fit.needed = textWidth(push->fontMetrics(), push->text(), true);
        // Icon and text share the contents rectangle, so the icon counts as needed: a text of 40
        // with an icon 16 wide needs 40 + 16 + 4 = 60.
        if (!push->icon().isNull()) {
            fit.needed += push->iconSize().width() + 4;
        }
        fit.available = contents.width();
    } else {
        // Tool buttons, check boxes: laid out from their size hint, which is
        // the text plus the style's padding.
        fit.needed = button->sizeHint().width();
        fit.available = button->width();
    }
    // A button with only an icon has no text to cut. Without this reset one squeezed below its
    // size hint would be listed among the cut texts.
    if (button->text().isEmpty()) {
        fit = Fit();
    }
    addFit(entry, fit);
    return entry;
}

QJsonObject describeLineEdit(const QLineEdit* edit)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("text"), edit->text());
    entry.insert(QStringLiteral("placeholder"), edit->placeholderText());
    // The text area as QLineEdit paints it: the style's contents rectangle
    // less the text margins, the side buttons that take room and the 2px
    // margin QLineEdit keeps on each side.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    area = area.marginsRemoved(edit->textMargins());
    // Buttons placed inside the edit, such as its clear button, are direct children of it. Asking
    // isVisibleTo the edit, not isVisible, keeps the answer the same when the window itself is
    // hidden.
    const auto sides = edit->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QToolButton* side : sides) {
        if (!side->isVisibleTo(edit)) {
            continue;
        }
        // The side of the area's centre a button lies on tells which edge it moves. With an area
        // from 0 to 99 and a button starting at 80, the right edge becomes 79. The min and max
        // keep the innermost edge when several buttons share a side, whatever order they come in.
        if (side->geometry().center().x() > area.center().x()) {
            area.setRight(std::min(area.right(), side->geometry().left() - 1));
        } else {
            area.setLeft(std::max(area.left(), side->geometry().right() + 1));
        }
    }
    Fit fit;
    fit.available = area.width() - 4;
    // A typed text scrolls; only a placeholder is elided.
    if (edit->text().isEmpty() && !edit->placeholderText().isEmpty()) {
        fit.needed = textWidth(edit->fontMetrics(), edit->placeholderText(), false);
    }
    addFit(entry, fit);
    return entry;
}

QJsonObject describeComboBox(const QComboBox* combo)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("text"), combo->currentText());
    entry.insert(QStringLiteral("currentIndex"), combo->currentIndex());
    // The whole list goes into the report, not just the current item. An item without data gets a
    // JSON null.
    QJsonArray items;
    for (int i = 0; i < combo->count(); ++i) {
        items.append(QJsonObject{{QStringLiteral("text"), combo->itemText(i)},
                                 {QStringLiteral("data"), QJsonValue::fromVariant(combo->itemData(i))}});
    }
    entry.insert(QStringLiteral("items"), items);
    Fit fit;
    // An editable combo box shows its text in a line edit of its own, a child widget that collect
    // reports separately; here its fit stays 0 and 0.
    if (!combo->isEditable()) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        option.subControls = QStyle::SC_All;
        // The edit field leaves out the arrow and the frame, so a wider arrow in another style
        // shows up as less room for the text.
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        fit.needed = textWidth(combo->fontMetrics(), combo->currentText(), false);
        if (!option.currentIcon.isNull()) {
            fit.needed += combo->iconSize().width() + 4;
        }
        // The label is drawn one pixel in from each side of the field.
        fit.available = field.width() - 2;
    }
    addFit(entry, fit);
    return entry;
}

// Index must be a valid tab of the bar. Used both for the tab bar's own entry and for the dock
// area list, so a dock area's tabs can appear twice in one report, described the same way.
QJsonObject describeTab(const QTabBar* bar, int index)
{
    QStyleOptionTab option;
    option.initFrom(bar);
    option.rect = bar->tabRect(index);
    option.text = bar->tabText(index);
    option.shape = bar->shape();
    option.documentMode = bar->documentMode();
    if (!bar->tabIcon(index).isNull()) {
        option.icon = bar->tabIcon(index);
        option.iconSize = bar->iconSize();
    }
    // The buttons take their room from the text. Left out of the option, the style would return a
    // text rectangle that runs under the close button, and cut captions would pass as whole.
    if (const QWidget* button = bar->tabButton(index, QTabBar::LeftSide)) {
        option.leftButtonSize = button->size();
    }
    if (const QWidget* button = bar->tabButton(index, QTabBar::RightSide)) {
        option.rightButtonSize = button->size();
    }
    if (index == bar->currentIndex()) {
        option.state |= QStyle::State_Selected;
    }
    const int last = bar->count() - 1;
    // Styles may pad a tab by its place in the row, and a lone tab is its own case. With three
    // tabs, 0 is Beginning, 1 is Middle and 2 is End; the test for a single tab comes first
    // because index 0 would otherwise make it a Beginning.
    option.position = bar->count() == 1 ? QStyleOptionTab::OnlyOneTab
                      : index == 0      ? QStyleOptionTab::Beginning
                      : index == last   ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
    // QTabBar elides the text to the style's text rectangle of the tab.
    const QRect textRect = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
    Fit fit;
    fit.needed = textWidth(bar->fontMetrics(), option.text, true);
    fit.available = textRect.width();

    QJsonObject tab;
    tab.insert(QStringLiteral("text"), option.text);
    tab.insert(QStringLiteral("toolTip"), bar->tabToolTip(index));
    // This rectangle is in the bar's coordinates, while "global" gives the same one on the screen,
    // where a pointer would have to go.
    tab.insert(QStringLiteral("rect"), rectArray(option.rect));
    tab.insert(QStringLiteral("global"),
               rectArray(QRect(bar->mapToGlobal(option.rect.topLeft()), option.rect.size())));
    tab.insert(QStringLiteral("current"), index == bar->currentIndex());
    // Scrolled out of the bar: not cut, but not seen either.
    tab.insert(QStringLiteral("outside"), !bar->rect().contains(option.rect));
    // DockAreas puts its close button on the right side, whatever side the style prefers; a tab
    // without a button there has no "closeButton" key.
    if (const QWidget* button = bar->tabButton(index, QTabBar::RightSide)) {
        tab.insert(QStringLiteral("closeButton"),
                   QJsonObject{{QStringLiteral("size"), QJsonArray{button->width(), button->height()}},
                               {QStringLiteral("global"),
                                rectArray(QRect(button->mapToGlobal(QPoint()), button->size()))}});
    }
    addFit(tab, fit);
    return tab;
}

QJsonObject describeTabBar(const QTabBar* bar)
{
    QJsonObject entry;
    QJsonArray tabs;
    // One cut caption marks the whole bar, which is what brings the bar's entry into the report's
    // "cut" list; the tabs inside it tell which one it was.
    bool cut = false;
    for (int i = 0; i < bar->count(); ++i) {
        const QJsonObject tab = describeTab(bar, i);
        cut = cut || tab.value(QStringLiteral("elided")).toBool();
        tabs.append(tab);
    }
    entry.insert(QStringLiteral("tabs"), tabs);
    entry.insert(QStringLiteral("elided"), cut);
    return entry;
}

// Takes the logical index, the model's column or row, not the place on the screen. The header must
// have a model: describeHeader checks that before it calls.
QJsonObject describeSection(const QHeaderView* header, int logical)
{
    const QAbstractItemModel* model = header->model();
    QStyleOptionHeader option;
    option.initFrom(header);
    const int position = header->sectionViewportPosition(logical);
    const int size = header->sectionSize(logical);
    option.rect = header->orientation() == Qt::Horizontal ? QRect(position, 0, size, header->height())
                                                          : QRect(0, position, header->width(), size);
    option.section = logical;
    option.orientation = header->orientation();
    option.text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
    option.textAlignment = header->defaultAlignment();
    // An alignment from the model wins over the header's default, as in QHeaderView's own
    // painting.
    const QVariant alignment = model->headerData(logical, header->orientation(), Qt::TextAlignmentRole);
    if (alignment.isValid()) {
        option.textAlignment = Qt::Alignment(alignment.toInt());
    }
    // The sort arrow takes width from the label, so a caption that fits in an unsorted column may
    // be cut once the table is sorted by it. Ascending maps to SortDown as in QHeaderView itself;
    // the two are not swapped.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical) {
        option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                   ? QStyleOptionHeader::SortDown
                                   : QStyleOptionHeader::SortUp;
    }
    QFont font = header->font();
    const QVariant fontData = model->headerData(logical, header->orientation(), Qt::FontRole);
    // The model's font may set only some attributes, such as bold; resolve takes the others from
    // the header's font. The metrics must come from the result, as bold text is usually wider.
    if (fontData.canConvert<QFont>()) {
        font = fontData.value<QFont>().resolve(font);
    }
    option.fontMetrics = QFontMetrics(font);
    // QHeaderView elides the text to the style's label rectangle.
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    Fit fit;
    fit.needed = textWidth(option.fontMetrics, option.text, true);
    // In a vertical header the text is compared with the header's full width, not with the style's
    // label rectangle.
    fit.available = header->orientation() == Qt::Horizontal ? label.width() : header->width();

    QJsonObject section;
    section.insert(QStringLiteral("text"), option.text);
    section.insert(QStringLiteral("size"), size);
    addFit(section, fit);
    return section;
}

QJsonObject describeHeader(const QHeaderView* header)
{
    QJsonObject entry;
    QJsonArray sections;
    bool cut = false;
    const int extent = header->orientation() == Qt::Horizontal ? header->width() : header->height();
    // Walks the sections in the order they appear, so columns the user has moved are listed as
    // seen. Without a model the loop does not start and the header gets an empty list.
    for (int visual = 0; header->model() && visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const int position = header->sectionViewportPosition(logical);
        // Hidden sections and those scrolled out of view are not drawn.
        if (header->isSectionHidden(logical) || position >= extent ||
            position + header->sectionSize(logical) <= 0) {
            continue;
        }
        const QJsonObject section = describeSection(header, logical);
        cut = cut || section.value(QStringLiteral("elided")).toBool();
        sections.append(section);
    }
    entry.insert(QStringLiteral("sections"), sections);
    entry.insert(QStringLiteral("elided"), cut);
    return entry;
}

// The entry of a widget worth reporting: one that shows a text, or one the
// program named; an empty object for the others.
QJsonObject describeWidget(const QWidget* widget)
{
    QJsonObject entry;
    // A known type is reported even without an object name, except a label with no text, which is
    // dropped even when it has one. Other widgets need a name, and names starting with "qt_" do
    // not count, as Qt gives those to its internal parts.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return QJsonObject();
        }
        entry = describeLabel(label);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        entry = describeButton(button);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        entry = describeLineEdit(edit);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        entry = describeComboBox(combo);
    } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        entry = describeTabBar(bar);
    } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
        entry = describeHeader(header);
    } else if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))) {
        return QJsonObject();
    }
    entry.insert(QStringLiteral("class"), className(widget));
    entry.insert(QStringLiteral("objectName"), widget->objectName());
    entry.insert(QStringLiteral("size"), QJsonArray{widget->width(), widget->height()});
    entry.insert(QStringLiteral("global"), rectArray(QRect(widget->mapToGlobal(QPoint()), widget->size())));
    entry.insert(QStringLiteral("enabled"), widget->isEnabled());
    entry.insert(QStringLiteral("hasFocus"), widget->hasFocus());
    // The plain named widgets have no text measured; the default gives each entry the key, so a
    // reader of the file need not test for it.
    if (!entry.contains(QStringLiteral("elided"))) {
        entry.insert(QStringLiteral("elided"), false);
    }
    return entry;
}

// Widgets inside a scroll area's viewport may lie outside what it shows.
bool shownIn(const QWidget* widget, const QWidget* top)
{
    // Visibility is judged up to top, not on the screen, so the contents of a hidden window are
    // still reported. Top must be the widget itself or one of its ancestors, as mapTo requires.
    if (!widget->isVisibleTo(top) || widget->width() <= 0 || widget->height() <= 0) {
        return false;
    }
    const QRect own(widget->mapTo(top, QPoint()), widget->size());
    return own.intersects(top->rect());
}

// Appends to the arrays it is given, so that report can gather several windows in one pair. An
// entry with a cut text goes into both; "cut" is a ready-made extract of "widgets".
void collect(const QWidget* top, QJsonArray& widgets, QJsonArray& cut)
{
    QList<const QWidget*> all{top};
    const auto children = top->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        // Other windows are reported as top levels of their own.
        if (!child->isWindow()) {
            all << child;
        }
    }
    for (const QWidget* widget : std::as_const(all)) {
        if (!shownIn(widget, top)) {
            continue;
        }
        QJsonObject entry = describeWidget(widget);
        if (entry.isEmpty()) {
            continue;
        }
        // The lists mix the widgets of all windows; this name is what ties an entry to its window.
        entry.insert(QStringLiteral("window"), top->objectName());
        if (entry.value(QStringLiteral("elided")).toBool()) {
            cut.append(entry);
        }
        widgets.append(entry);
    }
}

QJsonObject describeWindow(const QWidget* window)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("class"), className(window));
    entry.insert(QStringLiteral("objectName"), window->objectName());
    entry.insert(QStringLiteral("title"), window->windowTitle());
    entry.insert(QStringLiteral("visible"), window->isVisible());
    entry.insert(QStringLiteral("active"), window->isActiveWindow());
    entry.insert(QStringLiteral("modal"), window->isModal());
    entry.insert(QStringLiteral("geometry"), rectArray(window->geometry()));
    entry.insert(QStringLiteral("frameGeometry"), rectArray(window->frameGeometry()));
    // The larger of the two in each direction: a hint of 300 x 200 and a set minimum of 250 x 240
    // give 300 x 240.
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    entry.insert(QStringLiteral("minimumSize"), QJsonArray{minimum.width(), minimum.height()});
    // The frame is tested, title bar included, against the screen less its task bar and the like.
    // The key is absent when the window has no screen.
    if (const QScreen* screen = window->screen()) {
        entry.insert(QStringLiteral("insideScreen"),
                     screen->availableGeometry().contains(window->frameGeometry()));
    }
    return entry;
}

QJsonArray dockAreas(const QWidget* window)
{
    // Depends on the names the DockAreas constructor gives its tab widgets, "dockArea0" and up.
    // Rename them there and this list comes out empty without an error.
    static const QRegularExpression areaName(QStringLiteral("^dockArea\\d+$"));
    QList<QTabWidget*> areas = window->findChildren<QTabWidget*>(areaName);
    // Areas 0 and 2 sit in one column, 1 and 3 in the other, so the search need not return them in
    // number order. The number starts after the 8 letters of "dockArea" and is compared as a
    // number, which puts 2 before 10.
    std::sort(areas.begin(), areas.end(), [](const QTabWidget* a, const QTabWidget* b) {
        return a->objectName().mid(8).toInt() < b->objectName().mid(8).toInt();
    });
    QJsonArray result;
    const QWidget* focus = QApplication::focusWidget();
    for (const QTabWidget* area : areas) {
        QJsonArray tabs;
        for (int i = 0; i < area->count(); ++i) {
            tabs.append(describeTab(area->tabBar(), i));
        }
        result.append(QJsonObject{
            {QStringLiteral("objectName"), area->objectName()},
            {QStringLiteral("current"), area->currentIndex()},
            // Keyboard commands on "the current tab" act where the focus is.
            {QStringLiteral("hasFocus"), focus && (focus == area || area->isAncestorOf(focus))},
            {QStringLiteral("global"), rectArray(QRect(area->mapToGlobal(QPoint()), area->size()))},
            {QStringLiteral("tabs"), tabs}});
    }
    return result;
}

// The window's key bindings: actions (in menus or not) and shortcuts.
QJsonArray keyBindings(const QWidget* window)
{
    QJsonArray result;
    // Portable text keeps the key names the same in every interface language and on every
    // platform, so reports can be compared.
    const auto keys = [](const QList<QKeySequence>& sequences) {
        QJsonArray texts;
        for (const QKeySequence& sequence : sequences) {
            texts.append(sequence.toString(QKeySequence::PortableText));
        }
        return texts;
    };
    const auto actions = window->findChildren<QAction*>();
    for (const QAction* action : actions) {
        // Actions without a shortcut are left out. "inMenu" is true for an action added to any
        // widget, a tool bar or the window included, not to menus alone.
        if (!action->shortcuts().isEmpty()) {
            result.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("action")},
                                      {QStringLiteral("objectName"), action->objectName()},
                                      {QStringLiteral("text"), action->text()},
                                      {QStringLiteral("keys"), keys(action->shortcuts())},
                                      {QStringLiteral("enabled"), action->isEnabled()},
                                      {QStringLiteral("inMenu"), !action->associatedWidgets().isEmpty()}});
        }
    }
    const auto shortcuts = window->findChildren<QShortcut*>();
    // The request shortcut made in the constructor is a child of the window and so is listed here
    // too.
    for (const QShortcut* shortcut : shortcuts) {
        result.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("shortcut")},
                                  {QStringLiteral("objectName"), shortcut->objectName()},
                                  {QStringLiteral("keys"), keys({shortcut->key()})},
                                  {QStringLiteral("enabled"), shortcut->isEnabled()}});
    }
    return result;
}

// JSON null when no widget of this application has the focus, for instance while another program
// is active.
QJsonValue describeFocus()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        return QJsonValue::Null;
    }
    return QJsonObject{{QStringLiteral("class"), className(focus)},
                       {QStringLiteral("objectName"), focus->objectName()},
                       {QStringLiteral("window"), focus->window()->objectName()}};
}

} // namespace

QKeySequence Introspection::requestShortcut()
{
    return QKeySequence(QStringLiteral("Ctrl+Shift+F12"), QKeySequence::PortableText);
}

// The window becomes the parent and deletes this object with itself. Create it before the window
// is first shown: the "start" report hangs on a Show event, which the filter would otherwise have
// missed.
Introspection::Introspection(QWidget* window, const QString& path)
    : QObject(window), m_window(window), m_path(path)
{
    window->installEventFilter(this);
    auto* request = new QShortcut(requestShortcut(), window);
    // The default context would need the window to be active; this one also answers while another
    // window of the application, such as a dialog, has the keyboard.
    request->setContext(Qt::ApplicationShortcut);
    connect(request, &QShortcut::activated, this, [this] { write(QStringLiteral("request")); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { write(QStringLiteral("quit")); });
}

Introspection::~Introspection() = default;

// False when there is no window or the file could not be written. Each success replaces the
// previous report, so the file holds the latest one only, and "reason" tells what led to it.
bool Introspection::write(const QString& reason)
{
    if (!m_window) {
        return false;
    }
    QJsonObject document = report(m_window);
    document.insert(QStringLiteral("reason"), reason);
    // The number is the one this report will have if it succeeds; the counter itself moves only
    // after the commit. After two good writes the next is stamped 3, and if that fails the
    // following one is 3 again, so the numbers on disk have no gaps.
    document.insert(QStringLiteral("sequence"), m_sequence + 1);
    // QSaveFile writes to a temporary file and puts it in place on commit. A program polling the
    // path sees the old report or the new one, never half of one, and a failed write leaves the
    // old one there.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(document).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        // Standard error itself: a GUI program's qWarning goes to the
        // debugger on Windows.
        const QByteArray line = "tradepanels: introspection: cannot write " + m_path.toUtf8() + " (" +
                                file.errorString().toUtf8() + ")\n";
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(stderr);
        return false;
    }
    ++m_sequence;
    return true;
}

// The "screen", "activeWindow" and "statusMessage" keys appear only when there is such a thing;
// the other top-level keys are present in every report.
QJsonObject Introspection::report(const QWidget* window)
{
    QJsonObject result;
    result.insert(QStringLiteral("platform"), QGuiApplication::platformName());
    result.insert(QStringLiteral("devicePixelRatio"), window->devicePixelRatioF());
    result.insert(QStringLiteral("logicalDpi"), window->logicalDpiX());
    if (const QScreen* screen = window->screen()) {
        result.insert(
            QStringLiteral("screen"),
            QJsonObject{{QStringLiteral("name"), screen->name()},
                        {QStringLiteral("geometry"), rectArray(screen->geometry())},
                        {QStringLiteral("availableGeometry"), rectArray(screen->availableGeometry())},
                        {QStringLiteral("physicalDpi"), screen->physicalDotsPerInch()}});
    }
    result.insert(QStringLiteral("window"), describeWindow(window));
    result.insert(QStringLiteral("focus"), describeFocus());
    if (const QWidget* active = QApplication::activeWindow()) {
        result.insert(QStringLiteral("activeWindow"), active->objectName());
    }
    if (const auto* main = qobject_cast<const QMainWindow*>(window)) {
        // Searched for instead of calling QMainWindow::statusBar(), which creates a status bar
        // when there is none and would change the window being described.
        if (const QStatusBar* status = main->findChild<QStatusBar*>()) {
            result.insert(QStringLiteral("statusMessage"), status->currentMessage());
        }
    }
    result.insert(QStringLiteral("dockAreas"), dockAreas(window));
    result.insert(QStringLiteral("keyBindings"), keyBindings(window));

    QJsonArray windows;
    QJsonArray widgets;
    QJsonArray cut;
    // The window itself comes first and is included even when hidden, as it may be by the time of
    // the "quit" report; other windows must be visible.
    QList<const QWidget*> tops{window};
    const auto topLevels = QApplication::topLevelWidgets();
    for (const QWidget* top : topLevels) {
        // Menus and tooltips are windows too, but not ones a user arranges.
        if (top != window && top->isVisible() &&
            !(top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)) {
            tops << top;
        }
    }
    for (const QWidget* top : std::as_const(tops)) {
        windows.append(describeWindow(top));
        collect(top, widgets, cut);
    }
    result.insert(QStringLiteral("windows"), windows);
    result.insert(QStringLiteral("widgets"), widgets);
    result.insert(QStringLiteral("cut"), cut);
    return result;
}

// Only watches: the event goes on to the window in any case, as the base class filters nothing.
bool Introspection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // A window gets Show again each time it is hidden and shown; the flag keeps "start" to the
        // first time.
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            // Once the layouts have run and the window reached the screen.
            QTimer::singleShot(0, this, [this] { write(QStringLiteral("start")); });
        } else if (event->type() == QEvent::Close) {
            // Written at once, before the window handles the event, so its contents are still in
            // place. A window that then refuses to close has the report written all the same, and
            // another one at the next attempt.
            write(QStringLiteral("close"));
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tpdemo
