#pragma once

#include <QString>

namespace tpcli {

// What the command line asked for, once it has been checked.
struct Invocation
{
    enum class Command
    {
        Query,
        Catalogue,
        Demo
    };

    Command command = Command::Query;
    QString profilePath;         // empty: the built-in sample profile
    bool json = false;           // catalogue
    QString screenshotPath;      // demo
    QString introspectPath;      // demo: where the widget reports go
    int tradeType = 0x1;         // demo: the trade type it starts in
    bool tradeTypeGiven = false; // demo: --trade-type was given
    QString settingsPath;        // demo: empty: the default settings file
    bool restore = true;         // demo: start from the saved state
    QString language;            // demo: "zh", "en"; empty: from the locale
};

} // namespace tpcli
