// frame: runs frames with keys pressed, keys held and an optional stop condition.

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleError.h"
#include "app/console/JsonEquality.h"
#include "app/console/PathSyntax.h"
#include "app/console/TargetAccess.h"

#include <cmath>
#include <optional>
#include <vector>

namespace app {

using nlohmann::json;
using platform::Key;

namespace {

constexpr double kDefaultDt = 1.0 / 60.0;
constexpr double kMaxDt = 10.0;
constexpr long long kMaxCount = 1000000;

struct StopCondition {
  std::string path;
  json equals;
};

// Gives the seconds each frame advances, 1/60 when the line has no dt. Zero is allowed. The finite
// test has to be there because NaN compares false with both bounds and would otherwise pass the
// range check.
double frameDelta(const CommandArgs& args) {
  const double dt = args.numberOr("dt", kDefaultDt);
  if (!std::isfinite(dt) || dt < 0.0 || dt > kMaxDt)
    throw ConsoleError("dt must be a number of seconds from 0 to 10");
  return dt;
}

long long frameCount(const CommandArgs& args) {
  const long long count = args.integerOr("count", 1);
  if (count < 1 || count > kMaxCount) throw ConsoleError("count must be from 1 to 1000000");
  return count;
}

// An absent list gives no keys and is no error; a single bad entry refuses the whole command.
std::vector<Key> keyList(const CommandArgs& args, std::string_view name) {
  std::vector<Key> keys;
  const json* list = args.find(name);
  if (!list) return keys;
  if (!list->is_array()) throw ConsoleError(std::string(name) + " must be a list of key names");
  for (const json& entry : *list) {
    // An entry that is not a string takes the same path as an unknown name, so 5 in "keys" is
    // refused with "unknown key 5 in keys".
    const auto key =
        entry.is_string() ? platform::keyFromName(entry.get<std::string>()) : std::nullopt;
    if (!key) throw ConsoleError("unknown key " + entry.dump() + " in " + std::string(name));
    keys.push_back(*key);
  }
  return keys;
}

// The path must at least be well formed and start from a known root kind; what it names may
// appear only later (an object the game creates on the way).
void checkPathText(platform::Application& app, const std::string& path) {
  const PathRoot root = parseRoot(path);
  // Called for its exceptions alone; the parsed steps are dropped.
  parseSteps(std::string_view(path).substr(root.end), path);
  // An unknown type has to be caught here, because reached() takes a ConsoleError as "not yet" and
  // the command would silently run all its frames.
  if (root.kind == RootKind::Type && !app.registry().find(root.text))
    throw ConsoleError("until: no type \"" + root.text + "\"");
}

std::optional<StopCondition> stopCondition(platform::Application& app, const CommandArgs& args) {
  const json* until = args.find("until");
  if (!until) return std::nullopt;
  if (!until->is_object() || !until->contains("path") || !until->at("path").is_string() ||
      !until->contains("equals"))
    throw ConsoleError("until must be {\"path\": P, \"equals\": V}");
  StopCondition stop{until->at("path").get<std::string>(), until->at("equals")};
  checkPathText(app, stop.path);
  return stop;
}

// Resolves the path afresh on each call, so no target is kept across frames in which objects may
// come and go. Exceptions other than ConsoleError pass through and end the command.
bool reached(platform::Application& app, const StopCondition& stop) {
  try {
    return jsonEquals(readTarget(app, resolvePath(app, stop.path)), stop.equals);
  } catch (const ConsoleError&) {
    return false;  // not there yet
  }
}

bool contains(const std::vector<Key>& keys, Key key) {
  for (Key k : keys)
    if (k == key) return true;
  return false;
}

// Held keys come up when the command ends, however it ends.
class HeldKeys {
 public:
  HeldKeys(platform::Input& input, std::vector<Key> keys) : input_(input), keys_(std::move(keys)) {}
  // Releases the keys even when holdDown() never ran, as when "until" is refused after this object
  // was built.
  ~HeldKeys() {
    for (Key k : keys_) input_.release(k);
  }
  // A copy would release the same keys a second time, possibly while the first holder still needs
  // them down.
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
  void holdDown() {
    for (Key k : keys_) input_.setHeld(k, true);
  }
  const std::vector<Key>& keys() const { return keys_; }

 private:
  platform::Input& input_;
  std::vector<Key> keys_;
};

}  // namespace

json frameCommand(CommandContext& ctx, const CommandArgs& args) {
  platform::Application& app = ctx.app();
  const double dt = frameDelta(args);
  const long long count = frameCount(args);
  const std::vector<Key> pressed = keyList(args, "keys");
  HeldKeys held(app.input(), keyList(args, "hold"));
  const std::optional<StopCondition> stop = stopCondition(app, args);

  // By now the whole line has been checked, so a refused argument is reported before any key goes
  // down or any frame runs.
  for (Key k : pressed) app.input().press(k);
  long long frames = 0;
  bool stopped = false;
  while (frames < count && !stopped) {
    // Repeated ahead of each frame, so a held key that came up during one frame is down again for
    // the next.
    held.holdDown();
    ctx.host.frame(dt);
    // Pressed keys last one frame: with count 3 and "keys" naming one key, it is down in frame 1
    // and up in frames 2 and 3. A key that is also in "hold" is skipped here and left to the
    // HeldKeys destructor.
    if (frames++ == 0)
      for (Key k : pressed)
        if (!contains(held.keys(), k)) app.input().release(k);
    // Tested after the frame, so at least one frame runs even if the condition already held. If it
    // first holds after frame 3 of 100, the reply has frames 3 and reached true.
    stopped = stop && reached(app, *stop);
  }

  // "frames" counts what this command ran, while "frame" is the application clock's own count.
  json reply = {{"frames", frames},
                {"frame", app.clock().frame},
                {"time", app.clock().gameTime},
                {"timeScale", app.clock().timeScale}};
  // Present when "until" was given; false means the count ran out first.
  if (stop) reply["reached"] = stopped;
  return reply;
}

}  // namespace app
