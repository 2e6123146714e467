/*
 * Maps command names to the functions that carry them out, for the session to look up once per
 * line.
 */
#include "app/console/ConsoleCommands.h"

#include <array>
#include <utility>

namespace app {

namespace {
// The size is written out: a row beyond it does not compile, and a missing row would leave an
// entry with an empty name and a null function.
constexpr std::array<std::pair<std::string_view, CommandFn>, 20> kCommands{{
    {"frame", frameCommand},
    {"call", callCommand},
    {"tap", tapCommand},
    {"get", getCommand},
    {"set", setCommand},
    {"contact", contactCommand},
    {"spawn", spawnCommand},
    {"remove", removeCommand},
    {"objects", objectsCommand},
    {"load", loadCommand},
    {"state", stateCommand},
    {"prefs", prefsCommand},
    {"prefs_set", prefsSetCommand},
    {"prefs_delete", prefsDeleteCommand},
    {"log", logCommand},
    {"events", eventsCommand},
    {"relaunch", relaunchCommand},
    {"autopilot", autopilotCommand},
    {"screenshot", screenshotCommand},
    {"quit", quitCommand},
}};
}  // namespace

// The match is exact and case-sensitive, so "Frame" finds nothing.
CommandFn findCommand(std::string_view name) {
  for (const auto& [text, fn] : kCommands)
    if (text == name) return fn;
  return nullptr;
}

}  // namespace app
