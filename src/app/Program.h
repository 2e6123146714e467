#pragma once
// What the program does once its command line is read.

#include "app/CommandLine.h"

#include "platform/runtime/Application.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace app {

platform::AppConfig appConfig(const Options& options);
// Why console lines may not drive this application: another copy of the game holds its data
// directory, and a script whose saves go nowhere would pass for one that works.
std::optional<std::string> consoleRefusal(platform::Application& app);
// Ends the application as the platform does; when its last save fails, says so on `err`.
// The exit status: 0, or 1 after a failed save.
int endApplication(platform::Application& app, std::ostream& err);

// The headless console on `in`/`out`. 1 when the first scene cannot be loaded.
int runConsoleMode(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);
// A script of console lines, headless, replies on `out` (the window runs scripts itself).
int runScriptMode(const Options& options, std::ostream& out, std::ostream& err);
// No window (`reason` says why): say so, and how to drive the console instead. Exit status 0.
int explainMissingWindow(std::ostream& err,
                         std::string_view reason = "this build has no game window");

}  // namespace app
