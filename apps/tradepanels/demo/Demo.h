#pragma once

#include "apps/tradepanels/Invocation.h"
#include "host/EKoTraderType.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tpdemo {
class SessionFile;
}

namespace tpcli {

struct DemoOptions
{
    QString profileLabel;   // how the installed profile is named in the window
    QString profilePath;    // the installed profile's file, kept in the state; empty: the sample
    QString screenshotPath; // empty: run the window interactively
    QString introspectPath; // non-empty: write widget reports there
    nnservice::EKoTraderType tradeType = nnservice::TRADER_TYPE_STOCK;
    bool tradeTypeGiven = false; // the trade type wins over the saved one
    bool restore = true;         // start from the saved state, when there is one
    QStringList notes;           // shown in the status bar from the start
};

// The settings file the window keeps its state in: the file given, else for
// an interactive run the user's own (where QSettings keeps organization
// "tradepanels", application "demo", INI); null for a screenshot run without
// a file, which keeps none. Opening takes the file's lock and reads it,
// within a second whatever is in the way.
std::unique_ptr<tpdemo::SessionFile> openDemoSettings(const Invocation& invocation);

// The profile file to start with: the one given, else the one the saved
// state names when the state is restored and the file still loads (else a
// note, and the built-in sample); empty for the sample.
QString demoProfilePath(const Invocation& invocation, tpdemo::SessionFile* settings, QStringList& notes);

// Runs the reference host window; needs a QApplication and an installed
// profile. With settings it restores from them (when options.restore) and
// saves to them when the window closes. Returns the exit status: 0, 1 when
// the screenshot could not be written, DemoStateNotSaved when the window ran
// but its state could not be saved.
constexpr int DemoStateNotSaved = 3;
int runDemo(const DemoOptions& options, tpdemo::SessionFile* settings);

} // namespace tpcli
