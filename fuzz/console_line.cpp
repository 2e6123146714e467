// The console's line handler on the real game: each line of the input is one console line, in a
// session of its own. One application serves every input, started again on each from an empty
// data directory and the loading scene, so that an input does the same whatever came before.
// Its game scene is the real one with coarse terrains and without the levels' scenery: every
// manager, car, panel, route, checkpoint and hazard is there, at a fraction of a load's cost.

#include "FuzzScratch.h"

#include "app/GameTypes.h"
#include "app/console/ConsoleSession.h"
#include "app/console/HeadlessHost.h"
#include "platform/scenefile/SceneCatalog.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// Frames cost time, not coverage: an input may run only so many, fewer than the loading screen
// takes to open the game scene by itself (4 s of game time at 60 fps).
constexpr int kFrameBudget = 240;

const auto kDataDir = "data";

class BudgetedHost : public app::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void startInput() {
    frames_ = 0;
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

 private:
  int frames_ = 0;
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

nlohmann::json readScene(const char* file) {
  std::string error;
  auto doc =
      platform::readJsonFile(std::filesystem::path(JEEP_SOURCE_ASSETS) / "scenes" / file, error);
  if (doc.is_discarded()) throw std::runtime_error(std::string(file) + ": " + error);
  return doc;
}

// The game scene with coarse terrains and without what only decorates the levels: building the
// terrains' heights and the levels' scenery is most of what a load costs.
constexpr int kTerrainResolution = 33;

void coarsenTerrains(nlohmann::json& object) {
  if (auto components = object.find("components"); components != object.end())
    for (auto& component : *components)
      if (component.value("type", "") == "Terrain")
        component["fields"]["resolution"] = kTerrainResolution;
  if (auto children = object.find("children"); children != object.end())
    for (auto& child : *children) coarsenTerrains(child);
}

nlohmann::json lightened(nlohmann::json scene) {
  for (auto& object : scene["objects"]) {
    coarsenTerrains(object);
    if (object.value("name", "") != "Levels") continue;
    for (auto& level : object["children"])
      for (auto& part : level["children"])
        if (part.value("name", "") == "Scenery") part["children"] = nlohmann::json::array();
  }
  return scene;
}

platform::AppConfig config() {
  const auto scenes = fuzzing::freshDir("assets/scenes");
  fuzzing::writeFile(scenes / "LoadingScene.json", readScene("LoadingScene.json").dump());
  fuzzing::writeFile(scenes / "GameScene.json", lightened(readScene("GameScene.json")).dump());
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
  host();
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
