#pragma once
// The program's window modes: the game people play, and console scripts run inside the window.

#include "app/CommandLine.h"

#include <ostream>

namespace app {

// The game in its window until the window closes or the game quits. Without a display it
// explains how to use the console instead and ends with status 0.
int runWindowMode(const app::Options& options, std::ostream& err);
// `--script FILE` in the window (an invisible one will do), replies on `out`. Without any
// window the script runs headless, and says so on `err`.
int runScriptInWindow(const app::Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
