#include "apps/tradepanels/demo/DemoStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

namespace tpdemo {

namespace {

const char* const styleSheet = R"(
QMainWindow::separator { background: #101318; width: 3px; height: 3px; }
QSplitter::handle { background: #101318; }
QToolBar { background: #1b1f26; border: none; border-bottom: 1px solid #2c323c; spacing: 6px; padding: 3px; }
QToolBar#panelToolBar { background: transparent; border: none; padding: 0px; }
QToolBar#panelToolBar QToolButton { color: #aeb6c2; padding: 2px 8px; border: 1px solid #323946; border-radius: 3px; }
QToolBar#panelToolBar QToolButton:hover { color: #ffffff; border-color: #4a90d9; }
QToolBar#panelToolBar QToolButton:disabled { color: #555c68; }
QTabWidget::pane { border: 1px solid #2c323c; top: -1px; background: #1d2129; }
QTabBar::tab { background: #161a20; color: #8d96a3; padding: 5px 12px; border: 1px solid #2c323c;
               border-bottom: none; margin-right: 1px; }
QTabBar::tab:selected { background: #1d2129; color: #f0c24b; border-top: 2px solid #f0c24b; }
QTabBar::tab:hover:!selected { color: #dfe4ea; }
QToolButton#tabCloseButton { color: #6b7380; border: none; padding: 0px 2px; font-size: 11px; }
QToolButton#tabCloseButton:hover { color: #ffffff; background: #c0392b; border-radius: 2px; }
QTableView { background: #1d2129; alternate-background-color: #222731; gridline-color: #2c323c;
             selection-background-color: #2d4f7c; border: 1px solid #2c323c; }
QHeaderView::section { background: #252a33; color: #aeb6c2; padding: 4px 6px; border: none;
                       border-right: 1px solid #1b1f26; border-bottom: 1px solid #1b1f26; }
QListWidget { background: #1d2129; border: 1px solid #2c323c; }
QListWidget::item { padding: 3px 4px; }
QListWidget::item:selected { background: #2d4f7c; color: #ffffff; }
QListWidget::item:disabled { color: #4f5661; }
QLineEdit, QComboBox { background: #262b35; border: 1px solid #39404c; border-radius: 3px; padding: 3px 6px;
                       color: #e6e9ee; }
QDockWidget::title { background: #1b1f26; color: #aeb6c2; padding: 5px; }
QStatusBar { background: #161a20; color: #aeb6c2; border-top: 1px solid #2c323c; }
QStatusBar::item { border: none; }
QLabel#sectionLabel, QLabel#summaryLabel { color: #8d96a3; }
QLabel#kindCaption { color: #f0c24b; font-size: 15px; font-weight: bold; padding: 6px 0px; }
)";

} // namespace

void applyDemoStyle(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x1b, 0x1f, 0x26));
    palette.setColor(QPalette::WindowText, QColor(0xdf, 0xe4, 0xea));
    palette.setColor(QPalette::Base, QColor(0x1d, 0x21, 0x29));
    palette.setColor(QPalette::AlternateBase, QColor(0x22, 0x27, 0x31));
    palette.setColor(QPalette::Text, QColor(0xdf, 0xe4, 0xea));
    palette.setColor(QPalette::Button, QColor(0x26, 0x2b, 0x35));
    palette.setColor(QPalette::ButtonText, QColor(0xdf, 0xe4, 0xea));
    palette.setColor(QPalette::Highlight, QColor(0x2d, 0x4f, 0x7c));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x26, 0x2b, 0x35));
    palette.setColor(QPalette::ToolTipText, QColor(0xdf, 0xe4, 0xea));
    palette.setColor(QPalette::PlaceholderText, QColor(0x6b, 0x73, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x55, 0x5c, 0x68));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x55, 0x5c, 0x68));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x55, 0x5c, 0x68));
    app.setPalette(palette);

    // Every caption has Chinese text: prefer a font that has the glyphs.
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    QFont font = app.font();
    if (QFontDatabase().families().contains(cjk)) {
        font.setFamily(cjk);
    }
    font.setPointSize(9);
    app.setFont(font);
    app.setStyleSheet(QString::fromUtf8(styleSheet));
}

} // namespace tpdemo
