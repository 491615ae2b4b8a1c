/*
 * Gives a Qt Widgets application one dark theme from a single table of named colours. Applying the
 * theme looks up that table twice: once to fill the application's palette and once to replace the
 * {name} tokens of a style sheet template with hex colours, so a changed table entry reaches both.
 * A second, independent path takes pairs of text and background colours from the same table and
 * computes their WCAG contrast ratio, which lets a caller measure the colours in use. The table is
 * built on first use and never changes afterwards; setting the theme needs an existing
 * QApplication.
 */
#include "apps/tradepanels/demo/DemoStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QToolTip>

#include <cmath>

namespace tpdemo {

namespace {

// The theme's colours. Contrast of the text colours over the backgrounds
// they are drawn on (WCAG 2; the tests check each pair is at least 4.5):
//   text      #dfe4ea  on base 12.6, window 12.9, field 11.1, header 11.3
//   secondary #8d96a3  on window 5.5, base 5.4, field 4.7, idle tab 5.8
//   header    #aeb6c2  on header 7.0, idle tab 8.5 (status bar)
//   disabled  #8f97a3  on base 5.5, alternate 5.1, window 5.6, field 4.8
//   placeholder #939ba7 on field 5.1
//   bright    #e6e9ee  on tooltip 10.1, field 11.7
//   accent    #f0c24b  on base 9.6 (selected tab, panel caption)
//   white     on selection #2d4f7c 8.3
// The focus colour #5aa0f0 is a frame, not text: 5.2 to 6.4 against the
// backgrounds it borders, above the 3:1 asked of such indicators.
const QHash<QString, QColor>& themeColours()
{
    // Built once, on the first call, and shared by every lookup after it. The keys are used as
    // plain text in the template's {name} tokens, in the pair list and in the palette code, so
    // renaming one means changing those places too; the compiler does not notice a leftover. All
    // entries are opaque, and need to be: the sheet gets them through QColor::name(), which writes
    // #rrggbb and drops any alpha.
    static const QHash<QString, QColor> colours = {
        {QStringLiteral("window"), QColor(0x1b, 0x1f, 0x26)},
        {QStringLiteral("base"), QColor(0x1d, 0x21, 0x29)},
        {QStringLiteral("alternate"), QColor(0x22, 0x27, 0x31)},
        {QStringLiteral("field"), QColor(0x26, 0x2b, 0x35)},
        {QStringLiteral("fieldBorder"), QColor(0x39, 0x40, 0x4c)},
        {QStringLiteral("idleTab"), QColor(0x16, 0x1a, 0x20)},
        {QStringLiteral("header"), QColor(0x25, 0x2a, 0x33)},
        {QStringLiteral("line"), QColor(0x2c, 0x32, 0x3c)},
        {QStringLiteral("gap"), QColor(0x10, 0x13, 0x18)},
        {QStringLiteral("selection"), QColor(0x2d, 0x4f, 0x7c)},
        {QStringLiteral("tooltip"), QColor(0x2f, 0x35, 0x42)},
        {QStringLiteral("tooltipBorder"), QColor(0x5a, 0x63, 0x72)},
        {QStringLiteral("text"), QColor(0xdf, 0xe4, 0xea)},
        {QStringLiteral("brightText"), QColor(0xe6, 0xe9, 0xee)},
        {QStringLiteral("secondaryText"), QColor(0x8d, 0x96, 0xa3)},
        {QStringLiteral("headerText"), QColor(0xae, 0xb6, 0xc2)},
        {QStringLiteral("disabledText"), QColor(0x8f, 0x97, 0xa3)},
        {QStringLiteral("placeholderText"), QColor(0x93, 0x9b, 0xa7)},
        {QStringLiteral("accent"), QColor(0xf0, 0xc2, 0x4b)},
        {QStringLiteral("hover"), QColor(0x4a, 0x90, 0xd9)},
        {QStringLiteral("focus"), QColor(0x5a, 0xa0, 0xf0)},
        {QStringLiteral("danger"), QColor(0xc0, 0x39, 0x2b)},
        {QStringLiteral("white"), QColor(0xff, 0xff, 0xff)},
    };
    return colours;
}

// An unknown name gives a default-constructed, invalid QColor rather than an error, so a typing
// mistake in a caller shows up only as a wrong colour.
QColor colour(const char* name)
{
    return themeColours().value(QLatin1String(name));
}

// {name} stands for a theme colour. Lengths around text are in em (the
// width of "M" in the widget's font) or pt; 1px hairlines and the 2px mark
// of the selected tab scale with the device pixel ratio alone. A focused
// control keeps its border width and only changes its colour, so nothing
// moves when focus does.
const char* const styleSheetTemplate = R"(
QMainWindow::separator { background: {gap}; width: 3px; height: 3px; }
QSplitter::handle { background: {gap}; }
QToolBar { background: {window}; border: none; border-bottom: 1px solid {line}; spacing: 0.5em; padding: 0.25em; }
QToolBar#panelToolBar { background: transparent; border: none; padding: 0px; }
QToolBar QToolButton { color: {text}; padding: 0.15em 0.6em; border: 1px solid transparent; border-radius: 3px; }
QToolBar QToolButton:hover { border-color: {hover}; }
QToolBar QToolButton:focus { border-color: {focus}; }
QToolBar QToolButton:disabled { color: {disabledText}; }
QToolBar#panelToolBar QToolButton { color: {headerText}; border: 1px solid {fieldBorder}; }
QToolBar#panelToolBar QToolButton:hover { color: {white}; border-color: {hover}; }
QToolBar#panelToolBar QToolButton:focus { border-color: {focus}; }
QToolBar#panelToolBar QToolButton:disabled { color: {disabledText}; }
QPushButton { background: {field}; color: {text}; border: 1px solid {fieldBorder}; border-radius: 3px;
              padding: 0.3em 1em; }
QPushButton:hover { border-color: {hover}; }
QPushButton:focus { border-color: {focus}; }
QPushButton:disabled { color: {disabledText}; }
QTabWidget::pane { border: 1px solid {line}; top: -1px; background: {base}; }
QTabBar::tab { background: {idleTab}; color: {secondaryText}; padding: 0.4em 0.6em 0.4em 1em;
               border: 1px solid {line}; border-top: 2px solid {idleTab}; border-bottom: none; margin-right: 1px; }
QTabBar::tab:selected { background: {base}; color: {accent}; border-top: 2px solid {accent}; }
QTabBar::tab:hover:!selected { color: {text}; }
QTabBar::tab:focus { border-color: {focus}; border-top: 2px solid {focus}; }
QTabBar QToolButton#tabCloseButton { color: {secondaryText}; border: 1px solid transparent; padding: 0px;
                                     font-size: 8pt; min-width: 1.4em; min-height: 1.4em; }
QTabBar QToolButton#tabCloseButton:hover { color: {white}; background: {danger}; border-radius: 2px; }
QTabBar QToolButton#tabCloseButton:focus { border-color: {focus}; }
QAbstractItemView { background: {base}; alternate-background-color: {alternate}; border: 1px solid {line};
                    selection-background-color: {selection}; selection-color: {white}; }
QAbstractItemView:focus { border-color: {focus}; }
QAbstractItemView:disabled { color: {disabledText}; }
QTableView { gridline-color: {line}; }
QHeaderView::section { background: {header}; color: {headerText}; padding: 0.3em 0.5em; border: none;
                       border-right: 1px solid {window}; border-bottom: 1px solid {window}; }
QListWidget::item { padding: 0.2em 0.3em; border: 1px solid transparent; }
QListWidget::item:selected { background: {selection}; color: {white}; }
QListWidget::item:focus { border-color: {focus}; }
QListWidget::item:disabled { color: {disabledText}; }
QLineEdit, QComboBox { background: {field}; border: 1px solid {fieldBorder}; border-radius: 3px;
                       padding: 0.25em 0.5em; color: {brightText}; }
QLineEdit:focus, QComboBox:focus { border-color: {focus}; }
QLineEdit:disabled, QComboBox:disabled { color: {disabledText}; }
QComboBox QAbstractItemView { border: 1px solid {focus}; }
QDockWidget::title { background: {window}; color: {headerText}; padding: 0.4em; }
QStatusBar { background: {idleTab}; color: {headerText}; border-top: 1px solid {line}; }
QStatusBar::item { border: none; }
QStatusBar QLabel { color: {headerText}; }
QLabel:disabled { color: {disabledText}; }
QLabel#sectionLabel, QLabel#summaryLabel { color: {secondaryText}; }
QLabel#kindCaption { color: {accent}; font-size: 11pt; font-weight: bold; padding: 0.5em 0px; }
QToolTip { color: {brightText}; background-color: {tooltip}; border: 1px solid {tooltipBorder};
           padding: 0.2em 0.3em; }
QMenu { background: {field}; color: {text}; border: 1px solid {fieldBorder}; }
QMenu::item { padding: 0.3em 2em 0.3em 1.5em; }
QMenu::item:selected { background: {selection}; color: {white}; }
QMenu::item:disabled { color: {disabledText}; }
QMenuBar { background: {window}; color: {text}; }
QMenuBar::item:selected { background: {selection}; color: {white}; }
)";

// Builds the final sheet in one pass from left to right: the text between tokens is copied, each
// token is replaced. Replaced text goes to the result and is not scanned again, so a colour value
// can't be taken for a token.
QString styleSheet()
{
    QString sheet = QString::fromUtf8(styleSheetTemplate);
    // Matches a brace pair only when nothing but word characters stands between the braces. That
    // keeps the sheet's own rule braces out: in "{ background: {gap}; }" the outer brace is
    // followed by a space, so only {gap} matches. A rule written without that inner space and
    // punctuation, or a token with a hyphen, would upset this distinction.
    static const QRegularExpression token(QStringLiteral("\\{(\\w+)\\}"));
    QString result;
    // End of the last token handled, as a position in the template and not in the result, whose
    // length differs once a token has been replaced.
    qsizetype last = 0;
    auto matches = token.globalMatch(sheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // For "QSplitter::handle { background: {gap}; }" taken alone, the token starts at 32 and
        // ends at 37: characters 0 to 31 are copied, "#101318" is added, and copying goes on from
        // 37.
        result += QStringView(sheet).mid(last, match.capturedStart() - last);
        // A misspelt name stays in the sheet, where the tests find it.
        const QColor value = themeColours().value(match.captured(1));
        // The validity check matters because name() of an invalid colour is "#000000": without it
        // an unknown token would quietly turn black.
        result += value.isValid() ? value.name() : match.captured(0);
        last = match.capturedEnd();
    }
    // The text after the last token; with no token at all, last is still 0 and this copies the
    // whole template.
    result += QStringView(sheet).mid(last);
    return result;
}

// Turns an sRGB channel of 0 to 255 into linear light from 0 to 1, since luminance can't be summed
// from gamma-encoded values. Very dark values take the straight part of the curve: 10 / 255 is
// 0.039 and is divided by 12.92, giving about 0.003, while 11 / 255 is 0.043 and takes the power.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance: the weights add up to 1, so black gives 0 and white gives 1. Alpha plays no
// part.
double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

// The lighter colour goes on top whichever argument it is, so the order of a and b doesn't matter
// and the result runs from 1 (equal colours) to 21 (white on black, 1.05 / 0.05). White on the
// selection colour, with a luminance of about 0.076, gives 1.05 / 0.126, or 8.3.
double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pairs are listed by hand, not derived from the sheet or the palette: a new combination of
// text and background is measured only once it has a row here. The role is a description for the
// reader; the two names after it are table keys, text first.
QVector<ThemeColourPair> themeColourPairs()
{
    const auto pair = [](const char* role, const char* text, const char* background) {
        return ThemeColourPair{QString::fromLatin1(role), colour(text), colour(background)};
    };
    return {
        pair("text on a table or list", "text", "base"),
        pair("text on an alternate row", "text", "alternate"),
        pair("text on the window", "text", "window"),
        pair("text in a field or button", "brightText", "field"),
        pair("secondary label on the window", "secondaryText", "window"),
        pair("secondary label in a panel", "secondaryText", "base"),
        pair("caption of an idle tab", "secondaryText", "idleTab"),
        pair("tab close button", "secondaryText", "base"),
        pair("table header", "headerText", "header"),
        pair("status bar", "headerText", "idleTab"),
        pair("dock title", "headerText", "window"),
        pair("disabled list entry", "disabledText", "base"),
        pair("disabled entry on an alternate row", "disabledText", "alternate"),
        pair("disabled button or menu entry", "disabledText", "field"),
        pair("disabled tool button", "disabledText", "window"),
        pair("placeholder of a field", "placeholderText", "field"),
        pair("tooltip", "brightText", "tooltip"),
        pair("selected tab and panel caption", "accent", "base"),
        pair("selected entry", "white", "selection"),
    };
}

// Replaces the application's style, palette, font and style sheet together. The palette serves
// what the sheet has no rule for, such as placeholder text.
void applyDemoStyle(QApplication& app)
{
    // Fusion paints from the palette on every platform, where native styles may ignore parts of
    // it. The application takes ownership of the style object.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette palette;
    palette.setColor(QPalette::Window, colour("window"));
    palette.setColor(QPalette::WindowText, colour("text"));
    palette.setColor(QPalette::Base, colour("base"));
    palette.setColor(QPalette::AlternateBase, colour("alternate"));
    palette.setColor(QPalette::Text, colour("text"));
    palette.setColor(QPalette::Button, colour("field"));
    palette.setColor(QPalette::ButtonText, colour("text"));
    palette.setColor(QPalette::Highlight, colour("selection"));
    palette.setColor(QPalette::HighlightedText, colour("white"));
    palette.setColor(QPalette::ToolTipBase, colour("tooltip"));
    palette.setColor(QPalette::ToolTipText, colour("brightText"));
    palette.setColor(QPalette::PlaceholderText, colour("placeholderText"));
    // setColor without a group writes the role for all groups, so the disabled colours have to
    // come after the calls above, which would otherwise overwrite them.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        palette.setColor(QPalette::Disabled, role, colour("disabledText"));
    }
    app.setPalette(palette);
    // Tooltips keep a palette of their own, taken from the desktop's light
    // theme otherwise.
    QToolTip::setPalette(palette);

    // Every caption has Chinese text: prefer a font that has the glyphs.
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    QFont font = app.font();
    // Without that font installed the application's own family stays, and only the size below
    // changes.
    if (QFontDatabase().families().contains(cjk)) {
        font.setFamily(cjk);
    }
    // The sheet's em lengths follow this size, so changing it also scales paddings; the rules with
    // a pt size of their own keep their text size.
    font.setPointSize(9);
    app.setFont(font);
    app.setStyleSheet(styleSheet());
}

} // namespace tpdemo
