#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

namespace tpcli {

// Follows the screen's pixel density, so that at 192 dpi the program is laid
// out as at 96, twice as sharp; called before any application object. Qt 6
// always scales (its attributes for this are deprecated no-ops); Qt 5 does
// when asked. The factor is rounded to a whole number in both, as Qt 5 does
// by default (Qt 6 would keep 1.5 at 144 dpi), so that a screen gets the same
// layout from either.
inline void enableHighDpiScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

} // namespace tpcli
