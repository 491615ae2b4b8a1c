#pragma once

namespace tpcli {

struct Invocation;

// The exit status of a window that ran but whose state could not be saved.
constexpr int DemoStateNotSaved = 3;

// Runs the reference host window as the command line asked: opens the
// settings file (the one given, else for an interactive run the user's own;
// none for a screenshot run without one), installs the profile (the one
// given, else the one the saved state names, else the built-in sample),
// checks that a display can be reached, loads the language and shows the
// window, or renders it to the screenshot file. Returns the exit status: 0;
// 1 when the screenshot could not be written; 2 when the profile does not
// load or there is no display; DemoStateNotSaved. argc is kept by the
// application object, as Qt asks.
int runDemo(const Invocation& invocation, int& argc, char** argv);

} // namespace tpcli
