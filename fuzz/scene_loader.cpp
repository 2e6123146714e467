// The scene loader as the game meets a scene file: the input is the only scene file of the
// assets, which the application then opens as its first scene and runs for a frame. One
// application serves every input, started again on each (its registry is built once), so an
// input costs what reading and building its scene costs.

#include "FuzzScratch.h"

#include "app/GameTypes.h"
#include "platform/runtime/Application.h"
#include "platform/scenefile/SceneError.h"

namespace {

const auto kScenes = "assets/scenes";

// Where the application starts: an empty first scene, there only to be started again.
platform::AppConfig emptyStart() {
  fuzzing::writeFile(fuzzing::freshDir(kScenes) / "fuzzed.json",
                     R"({"scene":"Empty","buildIndex":0,"format":"jeep-scene","version":1,)"
                     R"("objects":[]})");
  platform::AppConfig config;
  config.dataDir = fuzzing::scratchDir() / "data";
  config.assetsDir = fuzzing::scratchDir() / "assets";
  config.physics = false;
  config.echoLog = false;
  return config;
}

platform::Application& application() {
  static const platform::GameModule game = app::gameModule();
  static platform::Application app(emptyStart(), game);
  return app;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  application().abandon();  // nothing it keeps is worth a save
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Application& app = application();
  fuzzing::writeFile(fuzzing::scratchDir() / kScenes / "fuzzed.json", fuzzing::asText(data, size));
  try {
    app.restart();
  } catch (const platform::SceneLoadFailed&) {
    // Told with file, pointer and message: what a bad scene file should get.
    return 0;
  }
  app.frame(1.0 / 60.0);
  return 0;
}
