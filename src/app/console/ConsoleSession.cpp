#include "app/console/ConsoleSession.h"

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleError.h"
#include "app/console/LineLimits.h"

#include <algorithm>

namespace app {

using nlohmann::json;

namespace {

json failure(std::string_view message) {
  return {{"ok", false}, {"error", message}};
}

// An empty line counts as blank too, and '\r' is included because a line with a Windows ending
// keeps it after getline.
bool blank(std::string_view line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

json parseLine(std::string_view line) {
  if (blank(line))
    throw ConsoleError("empty line: expected a JSON object such as {\"cmd\": \"state\"}");
  if (const auto refusal = lineLimitError(line)) throw ConsoleError(*refusal);
  try {
    return json::parse(line);
  } catch (const json::exception& e) {
    // A syntax error, or a number too large for a double (an out_of_range, not a parse_error).
    // what() starts with the library's "[json.exception.parse_error.101] " tag.
    const std::string what = e.what();
    const size_t tagEnd = what.find("] ");
    throw ConsoleError("the line is not JSON: " +
                       (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
  }
}

// The command's name is under "cmd"; "command" is accepted as a spelled-out alias.
std::string commandName(const json& request) {
  if (!request.is_object())
    throw ConsoleError("a line must be a JSON object such as {\"cmd\": \"state\"}");
  auto it = request.find("cmd");
  // "cmd" wins when both keys are there.
  if (it == request.end()) it = request.find("command");
  if (it == request.end()) throw ConsoleError("missing \"cmd\" (the command's name)");
  if (!it->is_string()) throw ConsoleError("\"cmd\" must be a command name");
  return it->get<std::string>();
}

}  // namespace

std::string ConsoleSession::handle(std::string_view line) {
  // Game text and echoed input may hold broken UTF-8; the reply must still be one JSON line.
  return run(line).dump(-1, ' ', false, json::error_handler_t::replace);
}

json ConsoleSession::run(std::string_view line) {
  try {
    return dispatch(parseLine(line));
  } catch (const ConsoleError& e) {
    // The specific handlers stand before std::exception, from which both types derive; after it
    // they would never be reached.
    return failure(e.what());
  } catch (const json::exception& e) {
    return failure(std::string("bad value: ") + e.what());
  } catch (const std::exception& e) {
    return failure(e.what());
  } catch (...) {
    return failure("the command failed");
  }
}

json ConsoleSession::dispatch(const json& request) {
  const std::string name = commandName(request);
  const CommandFn command = findCommand(name);
  if (!command) throw ConsoleError("unknown command \"" + name + "\"");
  // Made afresh for each line, so a quit request cannot carry over from an earlier command.
  CommandContext ctx{host_};
  json reply = command(ctx, CommandArgs(request));
  // Set after the command has returned, so it replaces an "ok" field of the command's own.
  reply["ok"] = true;
  // Reached only when the command did not throw: a quit that fails leaves the session open.
  if (ctx.quitRequested) finished_ = true;
  return reply;
}

}  // namespace app
