// The scene loader as the game meets a scene file: the input is the only scene file of the
// assets, which an application then opens as its first scene and runs for a frame.

#include "FuzzScratch.h"

#include "app/GameTypes.h"
#include "platform/runtime/Application.h"
#include "platform/scenefile/SceneError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::scratchDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const platform::GameModule game = app::gameModule();
  const auto assets = fuzzing::scratchDir() / "assets";
  const auto scenes = fuzzing::freshDir("assets/scenes");
  fuzzing::writeFile(scenes / "fuzzed.json", fuzzing::asText(data, size));

  platform::AppConfig config;
  config.dataDir = fuzzing::scratchDir() / "data";
  config.assetsDir = assets;
  config.physics = false;
  config.echoLog = false;
  try {
    platform::Application app(config, game);
    app.frame(1.0 / 60.0);
    app.abandon();
  } catch (const platform::SceneLoadFailed&) {
    // Told with file, pointer and message: what a bad scene file should get.
  }
  return 0;
}
