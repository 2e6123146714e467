#pragma once
// What the program does once its command line is read.

#include "app/CommandLine.h"

#include "platform/runtime/Application.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace app {

platform::AppConfig appConfig(const Options& options);

// The headless console on `in`/`out`. 1 when the first scene cannot be loaded.
int runConsoleMode(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);
// A script of console lines, headless, replies on `out` (the window runs scripts itself).
int runScriptMode(const Options& options, std::ostream& out, std::ostream& err);
// No window (`reason` says why): say so, and how to drive the console instead. Exit status 0.
int explainMissingWindow(std::ostream& err,
                         std::string_view reason = "this build has no game window");

}  // namespace app
