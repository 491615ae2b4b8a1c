#pragma once

#include "host/EKoTraderType.h"

#include <QString>

namespace tpcli {

struct DemoOptions
{
    QString profileLabel;   // how the installed profile is named in the window
    QString screenshotPath; // empty: run the window interactively
    QString introspectPath; // non-empty: write widget reports there
    nnservice::EKoTraderType tradeType = nnservice::TRADER_TYPE_STOCK;
};

// Runs the reference host window; needs a QApplication and an installed
// profile. Returns the exit status.
int runDemo(const DemoOptions& options);

} // namespace tpcli
