#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QApplication;

namespace tpdemo {

// The terminal's look: a dark Fusion palette, a CJK-capable font and style
// rules for tabs, tables, toolbars, focus frames and tooltips. Lengths in the
// rules are in em or pt where they follow the text and in pixels only for
// hairlines, so that they scale with the font and the device pixel ratio.
void applyDemoStyle(QApplication& app);

// A text colour of the theme over a background it is drawn on.
struct ThemeColourPair
{
    QString role; // where the pair is used, e.g. "disabled list entry"
    QColor text;
    QColor background;
};

// Every text/background pair the theme draws text with; each has at least
// 4.5:1 contrast (DemoStyle.cpp lists the ratios).
QVector<ThemeColourPair> themeColourPairs();

// The WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace tpdemo
