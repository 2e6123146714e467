#pragma once
// What the program does once its command line is read.

#include "app/CommandLine.h"

#include "platform/runtime/Application.h"

#include <istream>
#include <ostream>

namespace app {

platform::AppConfig appConfig(const Options& options);

// The headless console on `in`/`out`. 1 when the first scene cannot be loaded.
int runConsoleMode(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);
// A script of console lines, replies on `out`. Headless until the window is built in.
int runScriptMode(const Options& options, std::ostream& out, std::ostream& err);
// Without a window in this build: say so, and how to drive the console instead.
int explainMissingWindow(std::ostream& err);

}  // namespace app
