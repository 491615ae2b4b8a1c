// The reference host's look and its introspection reports: the theme's
// contrast, and whether a report tells a cut text from one that fits.
#include "apps/tradepanels/demo/DemoStyle.h"
#include "apps/tradepanels/demo/Introspection.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

// Checks that the host's theme is readable and that its introspection reports describe a window
// truthfully. The style tests first prove the contrast function on known colour pairs, then use it
// on the theme's own table and on the palettes in force once the style is applied. The report
// tests build small windows, show them and read the resulting JSON: a widget's entry, the list of
// cut texts, the dock areas and the key bindings. Applying the style changes application-wide
// state, so that test puts the style sheet and palettes back.
TEST(DemoStyleTest, ContrastRatioFollowsTheWcagFormula)
{
    struct Case
    {
        QColor a;
        QColor b;
        // The lighter luminance plus 0.05 over the darker plus 0.05: white on black is 1.05 / 0.05
        // = 21, equal colours give 1, and swapping the two changes nothing.
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // the usual borderline grey
        {QColor(0x59, 0x59, 0x59), Qt::white, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(tpdemo::contrastRatio(c.a, c.b), c.ratio, 0.01);
    }
}

TEST(DemoStyleTest, EveryTextColourOfTheThemeHasAtLeastFourAndAHalfToOneContrast)
{
    const QVector<tpdemo::ThemeColourPair> pairs = tpdemo::themeColourPairs();
    // Over an empty table the loop below would pass without checking anything.
    ASSERT_GE(pairs.size(), 10);
    for (const tpdemo::ThemeColourPair& pair : pairs) {
        // An invalid QColor reads as black and could pass the ratio check against a light partner,
        // so validity comes first.
        ASSERT_TRUE(pair.text.isValid() && pair.background.isValid()) << pair.role.toStdString();
        EXPECT_GE(tpdemo::contrastRatio(pair.text, pair.background), 4.5)
            << pair.role.toStdString() << ": " << pair.text.name().toStdString() << " on "
            << pair.background.name().toStdString();
    }
}

TEST(DemoStyleTest, TheAppliedStyleKeepsTheContrastInThePalettesAndResolvesEveryColour)
{
    // Kept for the end of the test. The checks in between are EXPECTs, which do not return early,
    // so a failure still reaches the lines that restore these.
    const QPalette appPalette = qApp->palette();
    const QPalette tipPalette = QToolTip::palette();
    const QString sheet = qApp->styleSheet();

    tpdemo::applyDemoStyle(*qApp);
    const QPalette palette = qApp->palette();
    // The one-argument color() reads the palette's current group, so disabled text is measured
    // against the normal background and not a disabled one.
    EXPECT_GE(tpdemo::contrastRatio(palette.color(QPalette::Disabled, QPalette::Text),
                                    palette.color(QPalette::Base)),
              4.5);
    EXPECT_GE(tpdemo::contrastRatio(palette.color(QPalette::Disabled, QPalette::ButtonText),
                                    palette.color(QPalette::Button)),
              4.5);
    EXPECT_GE(
        tpdemo::contrastRatio(palette.color(QPalette::PlaceholderText), palette.color(QPalette::Button)),
        4.5);
    // Tooltips have a palette of their own: the desktop's light one unless
    // the theme sets it.
    EXPECT_GE(tpdemo::contrastRatio(QToolTip::palette().color(QPalette::ToolTipText),
                                    QToolTip::palette().color(QPalette::ToolTipBase)),
              4.5);
    // Lightness runs from 0 to 255; below 100 is a dark tip.
    EXPECT_LT(QToolTip::palette().color(QPalette::ToolTipBase).lightness(), 100);
    // A colour name the theme does not have would leave its rule unreadable.
    EXPECT_FALSE(qApp->styleSheet().contains(QRegularExpression(QStringLiteral("\\{\\w+\\}"))));
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral(":focus")));

    qApp->setStyleSheet(sheet);
    qApp->setPalette(appPalette);
    QToolTip::setPalette(tipPalette);
}

// A report on a window with one subject widget, roomy or tight.
struct FitCase
{
    const char* name;
    // Makes the subject below the window, which owns it, and sizes it so that longText fits if
    // roomy and is cut if not. The widget returned is the one whose report entry is checked: for
    // the table that is its header, for the tab widget its tab bar.
    std::function<QWidget*(QWidget* window, bool roomy)> make;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString longText = QStringLiteral("Broker type 经纪类型");

const FitCase fitCases[] = {
    {"label",
     [](QWidget* window, bool roomy) {
         auto* label = new QLabel(longText, window);
         // The size hint is what the label asks for to show its whole text, so roomy means just
         // enough: a report that wanted spare pixels would call this cut.
         label->resize(roomy ? label->sizeHint().width() : 40, label->sizeHint().height());
         return label;
     }},
    {"push button",
     [](QWidget* window, bool roomy) {
         auto* button = new QPushButton(longText, window);
         button->resize(roomy ? button->sizeHint().width() : 50, button->sizeHint().height());
         return button;
     }},
    {"placeholder",
     [](QWidget* window, bool roomy) {
         auto* edit = new QLineEdit(window);
         edit->setPlaceholderText(longText);
         edit->setClearButtonEnabled(true);
         // A line edit's size hint takes no account of its placeholder, hence fixed widths.
         edit->resize(roomy ? 400 : 60, edit->sizeHint().height());
         return edit;
     }},
    {"combo box",
     [](QWidget* window, bool roomy) {
         auto* combo = new QComboBox(window);
         combo->addItems({QStringLiteral("0x1"), longText});
         // A closed combo box shows its current item, so the long text has to be the current one
         // to be cut.
         combo->setCurrentIndex(1);
         combo->resize(roomy ? combo->sizeHint().width() : 70, combo->sizeHint().height());
         return combo;
     }},
    {"header section",
     [](QWidget* window, bool roomy) {
         auto* table = new QTableWidget(1, 2, window);
         table->setHorizontalHeaderLabels({QStringLiteral("Key"), longText});
         table->resize(600, 120);
         // The table stays 600 wide either way; the section's own width decides whether the text
         // is cut.
         table->horizontalHeader()->resizeSection(1, roomy ? 300 : 50);
         return table->horizontalHeader();
     }},
    {"tab",
     [](QWidget* window, bool roomy) {
         auto* tabs = new QTabWidget(window);
         tabs->setElideMode(Qt::ElideRight);
         // With scroll buttons the tabs could keep their width and scroll out of view. Without
         // them three tabs have to share 200 pixels, and the captions are elided.
         tabs->setUsesScrollButtons(false);
         tabs->setTabsClosable(true);
         for (int i = 0; i < 3; ++i) {
             tabs->addTab(new QWidget, longText);
         }
         tabs->resize(roomy ? 800 : 200, 100);
         return tabs->tabBar();
     }},
};

class IntrospectionFitTest : public ::testing::TestWithParam<std::tuple<FitCase, bool>>
{};

// Looks through the report's list of widgets and returns the first with this object name. An empty
// object means the widget is not listed, which the tests use both ways: the subject has to be
// there, a hidden label must not be.
QJsonObject entryNamed(const QJsonObject& report, const QString& name)
{
    const auto values = report.value(QStringLiteral("widgets")).toArray();
    for (const QJsonValue& value : values) {
        if (value.toObject().value(QStringLiteral("objectName")).toString() == name) {
            return value.toObject();
        }
    }
    return QJsonObject();
}

TEST_P(IntrospectionFitTest, ReportsWhetherTheTextFits)
{
    const FitCase& c = std::get<0>(GetParam());
    const bool roomy = std::get<1>(GetParam());
    QWidget window;
    window.setObjectName(QStringLiteral("testWindow"));
    window.resize(900, 300);
    QWidget* subject = c.make(&window, roomy);
    // Named here and not in make(), since a header or tab bar is created by Qt inside another
    // widget.
    subject->setObjectName(QStringLiteral("subject"));
    window.show();
    // Qt polishes widgets and lays out headers and tab bars as they are shown, so widths are not
    // final before this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QJsonObject report = tpdemo::Introspection::report(&window);
    const QJsonObject entry = entryNamed(report, QStringLiteral("subject"));
    // On a missing entry the toBool() below would read false, and the roomy cases would pass with
    // nothing reported.
    ASSERT_FALSE(entry.isEmpty()) << QJsonDocument(report).toJson().toStdString();
    EXPECT_EQ(entry.value(QStringLiteral("elided")).toBool(), !roomy)
        << QJsonDocument(entry).toJson().toStdString();
    // The list counts widgets, not texts: the tight tab bar holds three long captions and still
    // makes one entry.
    EXPECT_EQ(report.value(QStringLiteral("cut")).toArray().size(), roomy ? 0 : 1);
}

// Six cases, each roomy and tight, make twelve tests.
INSTANTIATE_TEST_SUITE_P(Widgets, IntrospectionFitTest,
                         ::testing::Combine(::testing::ValuesIn(fitCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<IntrospectionFitTest::ParamType>& info) {
                             std::string name = std::get<0>(info.param).name;
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so the tight "push button" becomes push_button_tight.
                             for (char& ch : name) {
                                 ch = ch == ' ' ? '_' : ch;
                             }
                             return name + (std::get<1>(info.param) ? "_roomy" : "_tight");
                         });

TEST(IntrospectionTest, ListsDockAreasInNumberOrderWithTheirTabsAndTheKeyBindings)
{
    QWidget window;
    window.setObjectName(QStringLiteral("testWindow"));
    window.resize(900, 600);
    // Created as 10, 0, 1, so creation order differs from number order. Position does not help
    // either: 10 % 3 and 1 % 3 are both 1, which puts those two areas at y = 200.
    for (const int number : {10, 0, 1}) {
        auto* area = new QTabWidget(&window);
        area->setObjectName(QStringLiteral("dockArea%1").arg(number));
        area->setGeometry(0, 200 * (number % 3), 900, 200);
        area->addTab(new QWidget, QStringLiteral("first %1").arg(number));
        area->addTab(new QWidget, QStringLiteral("second %1").arg(number));
        area->setCurrentIndex(1);
    }
    auto* close = new QAction(QStringLiteral("&Close tab"), &window);
    // Two shortcuts on one action have to come out as one binding with two keys, in this order.
    close->setShortcuts({QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(QStringLiteral("Ctrl+F4"))});
    window.addAction(close);
    auto* hidden = new QLabel(QStringLiteral("hidden"), &window);
    hidden->setObjectName(QStringLiteral("hiddenLabel"));
    hidden->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QJsonObject report = tpdemo::Introspection::report(&window);

    const QJsonArray areas = report.value(QStringLiteral("dockAreas")).toArray();
    ASSERT_EQ(areas.size(), 3);
    QStringList names;
    for (const QJsonValue& area : areas) {
        names << area.toObject().value(QStringLiteral("objectName")).toString();
        // A missing value reads as 0, so having the second tab current makes sure the report
        // really says so.
        EXPECT_EQ(area.toObject().value(QStringLiteral("current")).toInt(), 1);
    }
    EXPECT_EQ(names, QStringList({QStringLiteral("dockArea0"), QStringLiteral("dockArea1"),
                                  QStringLiteral("dockArea10")}));
    // Index 2 is dockArea10, by the order checked above.
    const QJsonArray tabs = areas.at(2).toObject().value(QStringLiteral("tabs")).toArray();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs.at(0).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("first 10"));
    EXPECT_TRUE(tabs.at(1).toObject().value(QStringLiteral("current")).toBool());

    const QJsonArray bindings = report.value(QStringLiteral("keyBindings")).toArray();
    ASSERT_EQ(bindings.size(), 1);
    EXPECT_EQ(bindings.at(0).toObject().value(QStringLiteral("keys")).toArray(),
              QJsonArray({QStringLiteral("Ctrl+W"), QStringLiteral("Ctrl+F4")}));
    EXPECT_TRUE(entryNamed(report, QStringLiteral("hiddenLabel")).isEmpty());
}

TEST(IntrospectionTest, WritesNumberedReportsAndSaysWhenItCannot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget window;
    window.setObjectName(QStringLiteral("testWindow"));
    new QLabel(QStringLiteral("text"), &window);
    const QString path = folder.filePath(QStringLiteral("report.json"));
    auto* introspection = new tpdemo::Introspection(&window, path);

    // The first show writes one, once the event loop has run.
    window.show();
    // Runs the event loop until the count is reached or the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return introspection->written() == 1; }));
    ASSERT_TRUE(introspection->write(QStringLiteral("request")));

    // Read and closed again: on Windows a file still open here could not be
    // replaced by the next report.
    const QJsonObject report = [&] {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    // The report on show was number 1, so the requested one is 2, and the file holds the latest
    // alone.
    EXPECT_EQ(report.value(QStringLiteral("sequence")).toInt(), 2);
    EXPECT_EQ(report.value(QStringLiteral("reason")).toString(), QStringLiteral("request"));
    EXPECT_EQ(
        report.value(QStringLiteral("window")).toObject().value(QStringLiteral("objectName")).toString(),
        QStringLiteral("testWindow"));

    // Closing writes the last one.
    window.close();
    // No event loop runs between close() and this check, so the last report has to be written
    // during the close itself.
    EXPECT_EQ(introspection->written(), 3);

    // The folder "missing" does not exist, so the file cannot be opened; a write that fails leaves
    // the count as it was.
    tpdemo::Introspection nowhere(&window, folder.filePath(QStringLiteral("missing/report.json")));
    EXPECT_FALSE(nowhere.write(QStringLiteral("request")));
    EXPECT_EQ(nowhere.written(), 0);
}

} // namespace
