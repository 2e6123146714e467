// Commands on the platform's services: the preferences store, the log and the events.

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleError.h"

#include <cstdint>
#include <limits>

namespace app {

using nlohmann::json;

namespace {

json valuesJson(const platform::PrefsStore::Values& values) {
  // Starts as an object so that an empty store shows as {} and not as null.
  json out = json::object();
  for (const auto& [key, value] : values) out[key] = value;
  return out;
}

std::string prefsKey(const CommandArgs& args) {
  const std::string key = args.string("key");
  if (key.empty()) throw ConsoleError("key must not be empty");
  return key;
}

// Refuses floats and strings outright, 5.0 and "5" included, so no value is rounded or parsed on
// the way into the store.
int32_t prefsValue(const CommandArgs& args) {
  const json& value = args.required("value");
  if (!value.is_number_integer()) throw ConsoleError("value must be a 32-bit integer");
  const long long v = args.integer("value");
  // The value is read as a long long first, because narrowing straight away would lose the
  // overflow: 2147483648 would turn into -2147483648 instead of being refused.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    throw ConsoleError("value " + value.dump() + " is out of the 32-bit range");
  return static_cast<int32_t>(v);
}

// Any level other than Error is shown as "info".
const char* levelName(platform::LogLevel level) {
  return level == platform::LogLevel::Error ? "error" : "info";
}

}  // namespace

json prefsCommand(CommandContext& ctx, const CommandArgs&) {
  platform::PrefsStore& prefs = ctx.app().prefs();
  const std::optional<std::string>& saveError = prefs.saveError();
  // Shows the store's current values beside what readSaved() returns, so a change that has not
  // been saved can be seen as a difference. "saveError" is null when there is none.
  return {{"values", valuesJson(prefs.values())},
          {"saved", valuesJson(prefs.readSaved())},
          {"saveError", saveError ? json(*saveError) : json(nullptr)}};
}

json prefsSetCommand(CommandContext& ctx, const CommandArgs& args) {
  const std::string key = prefsKey(args);
  const int32_t value = prefsValue(args);
  platform::PrefsStore& prefs = ctx.app().prefs();
  // The store can have its own reasons to refuse a key. It is asked before setInt, so a refused
  // key changes nothing.
  if (auto why = prefs.refusal(key)) throw ConsoleError(*why);
  prefs.setInt(key, value);
  return json::object();
}

// An empty key is refused here as in prefsSet, but refusal() is not consulted for a deletion.
json prefsDeleteCommand(CommandContext& ctx, const CommandArgs& args) {
  ctx.app().prefs().deleteKey(prefsKey(args));
  return json::object();
}

json logCommand(CommandContext& ctx, const CommandArgs&) {
  // Made an array up front, so that no lines gives [] and not null.
  json lines = json::array();
  for (const platform::LogLine& line : ctx.app().log().drain())
    lines.push_back({{"level", levelName(line.level)}, {"text", line.text}});
  return {{"lines", std::move(lines)}};
}

json eventsCommand(CommandContext& ctx, const CommandArgs&) {
  json events = json::array();
  // The events are already JSON, so they are moved into the reply in the order drained, without
  // reshaping or copying.
  for (json& event : ctx.app().events().drain()) events.push_back(std::move(event));
  return {{"events", std::move(events)}};
}

}  // namespace app
