#pragma once
// The console's commands. Each takes the line's arguments and returns the reply's fields
// (the session adds "ok"); a refusal is a thrown ConsoleError.

#include "app/console/AppHost.h"
#include "app/console/CommandArgs.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace app {

struct CommandContext {
  AppHost& host;
  bool quitRequested = false;
  platform::Application& app() { return host.app(); }
};

using CommandFn = nlohmann::json (*)(CommandContext&, const CommandArgs&);

// The function of a command by its name, nullptr when there is none.
CommandFn findCommand(std::string_view name);

// Frames
nlohmann::json frameCommand(CommandContext& ctx, const CommandArgs& args);
// The scene and its objects
nlohmann::json callCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json tapCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json getCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json setCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json contactCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json spawnCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json removeCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json objectsCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json loadCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json stateCommand(CommandContext& ctx, const CommandArgs& args);
// Services
nlohmann::json prefsCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json prefsSetCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json prefsDeleteCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json logCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json eventsCommand(CommandContext& ctx, const CommandArgs& args);
// The host
nlohmann::json relaunchCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json autopilotCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json screenshotCommand(CommandContext& ctx, const CommandArgs& args);
nlohmann::json quitCommand(CommandContext& ctx, const CommandArgs& args);

}  // namespace app
