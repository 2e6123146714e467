// Commands on the host: relaunching, the autopilot, screenshots and ending the console.

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleError.h"

namespace app {

using nlohmann::json;

namespace {
// Turns the host's optional error text into the exception that refuses the line; an empty optional
// means success.
void check(const std::optional<std::string>& error) {
  if (error) throw ConsoleError(*error);
}
}  // namespace

json relaunchCommand(CommandContext& ctx, const CommandArgs& args) {
  // The relaunch has already happened when this throws, so here an error reply does not mean that
  // nothing changed. Without "save" in the line, progress is saved.
  if (auto problem = ctx.host.relaunch(args.booleanOr("save", true)))
    throw ConsoleError("progress could not be saved: " + *problem +
                       "; the game was relaunched without it");
  return json::object();
}

json autopilotCommand(CommandContext& ctx, const CommandArgs& args) {
  check(ctx.host.setAutopilot(args.boolean("on")));
  return json::object();
}

json screenshotCommand(CommandContext& ctx, const CommandArgs& args) {
  const std::string file = args.string("file");
  if (file.empty()) throw ConsoleError("file must name a PNG file");
  check(ctx.host.screenshot(file));
  return json::object();
}

json quitCommand(CommandContext& ctx, const CommandArgs&) {
  // Just sets a flag and returns normally, so that quit gets its reply like any other command.
  ctx.quitRequested = true;
  return json::object();
}

}  // namespace app
