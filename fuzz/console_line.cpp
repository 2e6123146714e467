// The console's line handler on the real game: each line of the input is one console line, in a
// session of its own. One application serves every input, started again on each from an empty
// data directory and the loading scene, so that an input does the same whatever came before.
// Its game scene is its own (fuzz/scenes): the game's cut down to three short levels, one of each
// kind, and the panels' working parts, with every manager, car, panel and button type of the
// game's, at a fraction of a load's cost.

#include "FuzzScratch.h"

#include "app/GameTypes.h"
#include "app/console/ConsoleSession.h"
#include "app/console/HeadlessHost.h"
#include "platform/scenefile/SceneCatalog.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Frames cost time, not coverage: an input may run only so many, fewer than the loading screen
// takes to open the game scene by itself (4 s of game time at 60 fps).
constexpr int kFrameBudget = 240;
// A relaunch builds a new application and reads every scene file again; a second one in the same
// input finds nothing the first did not.
constexpr int kRelaunchBudget = 1;

const auto kDataDir = "data";

class BudgetedHost : public app::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void startInput() {
    frames_ = 0;
    relaunches_ = 0;
    // Twice: the first may leave a release of the autopilot pending for the next frame.
    (void)setAutopilot(false);
    (void)setAutopilot(false);
    fuzzing::freshDir(kDataDir);
    app().restart(false);
  }
  void runFrame(double dt) override {
    if (++frames_ > kFrameBudget) throw std::runtime_error("out of frames for this input");
    HeadlessHost::runFrame(dt);
  }
  std::optional<std::string> relaunch(bool save) override {
    if (++relaunches_ > kRelaunchBudget)
      throw std::runtime_error("out of relaunches for this input");
    return HeadlessHost::relaunch(save);
  }

 private:
  int frames_ = 0;
  int relaunches_ = 0;
};

// Every line gets one reply line: a JSON object that says whether it was done.
void checkReply(const std::string& reply) {
  const auto parsed = nlohmann::json::parse(reply, nullptr, false);
  if (reply.find('\n') == std::string::npos && parsed.is_object() && parsed.contains("ok") &&
      parsed["ok"].is_boolean())
    return;
  std::fprintf(stderr, "console_line: a reply that is no reply line: %s\n", reply.c_str());
  std::abort();
}

// Without its indentation: a relaunch reads the scene files again.
void copyScene(const std::filesystem::path& from, const std::filesystem::path& scenes) {
  std::string error;
  const auto doc = platform::readJsonFile(from, error);
  if (doc.is_discarded()) throw std::runtime_error(from.string() + ": " + error);
  fuzzing::writeFile(scenes / from.filename(), doc.dump());
}

// The game's loading scene, and a game scene of this target's own: the game's cut down to what
// every console command reaches (its "comment" says what it holds), so that a load costs
// milliseconds, not a tenth of a second.
platform::AppConfig config() {
  const auto scenes = fuzzing::freshDir("assets/scenes");
  copyScene(std::filesystem::path(JEEP_SOURCE_ASSETS) / "scenes/LoadingScene.json", scenes);
  copyScene(std::filesystem::path(JEEP_FUZZ_SCENES) / "GameScene.json", scenes);
  platform::AppConfig c;
  c.dataDir = fuzzing::scratchDir() / kDataDir;
  c.assetsDir = fuzzing::scratchDir() / "assets";
  c.physics = false;
  c.echoLog = false;
  return c;
}

BudgetedHost& host() {
  static BudgetedHost host(config(), app::gameModule());
  return host;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A game scene that the game's types no longer read would leave every load refused.
  std::string error;
  if (!host().app().loadNow("GameScene", error)) {
    std::fprintf(stderr, "console_line: the target's game scene does not load: %s\n",
                 error.c_str());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host().startInput();
  app::ConsoleSession session(host());
  std::string_view rest = fuzzing::asText(data, size);
  while (!rest.empty() && !session.finished()) {
    const size_t end = rest.find('\n');
    checkReply(session.handle(rest.substr(0, end)));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return 0;
}
