/*
 * Gives each test an application on a throw-away folder. The constructor writes the inline scenes
 * there and then calls relaunch(), the one place where an application is built. Since relaunch()
 * works from the stored options and the same data folder, a restarted application finds what the
 * previous one saved.
 */
#include "support/TestApp.h"

#include "app/GameTypes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace testing_support {

TempDir::TempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("jeep-test-" + std::to_string(rd()) + std::to_string(attempt));
    std::error_code ec;
    // True only when this call made the directory, so a folder that already exists is never taken
    // over and later deleted by the destructor. A taken name just leads to the next attempt.
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

json sceneDoc(std::string name, int buildIndex, json objects, json prefabs) {
  json doc = {
      {"scene", std::move(name)}, {"buildIndex", buildIndex}, {"objects", std::move(objects)}};
  if (!prefabs.empty()) doc["prefabs"] = std::move(prefabs);
  return doc;
}

TestApp::TestApp(TestAppOptions options) : options_(std::move(options)) {
  const auto scenes = dir_.path() / "assets" / "scenes";
  std::filesystem::create_directories(scenes);
  int n = 0;
  for (const auto& doc : options_.scenes) {
    std::ofstream(scenes / ("scene" + std::to_string(n++) + ".json")) << doc.dump(2);
  }
  data_ = dir_.path() / "data";
  relaunch(true);
}

// Members are destroyed in reverse order of declaration, so app_ goes while the folder owned by
// dir_ still exists.
TestApp::~TestApp() = default;

void TestApp::relaunch(bool save) {
  if (app_ && !save) app_->abandon();
  // Assigning the new application directly would build it before destroying the old one, and the
  // two would share the data folder for a moment.
  app_.reset();
  platform::AppConfig config;
  config.dataDir = data_;
  config.assetsDir = options_.assets.empty() ? dir_.path() / "assets" : options_.assets;
  config.firstScene = options_.firstScene;
  config.physics = options_.physics;
  config.echoLog = false;
  config.launchLinks = !options_.linkOpener.empty();
  config.linkOpener = options_.linkOpener;
  config.keepForConsole = options_.keepForConsole;
  // Copied so that the lambda below holds its own values and does not depend on this object.
  auto types = options_.types;
  const bool withGame = options_.withGame;
  platform::GameModule module{[types, withGame](platform::Registry& r) {
                                if (withGame) app::registerGameTypes(r);
                                if (types) types(r);
                              },
                              {}};
  if (withGame) {
    module.controlOverrides = app::gameModule().controlOverrides;
    module.prefsSchema = app::gameModule().prefsSchema;
  }
  app_ = std::make_unique<platform::Application>(config, module);
}

void TestApp::frames(int count, double dt) {
  for (int i = 0; i < count; ++i) app_->frame(dt);
}

platform::SceneObject& TestApp::object(std::string_view path) {
  platform::SceneObject* o = app_->scene().findByPath(path);
  if (!o) throw std::runtime_error("no object " + std::string(path));
  return *o;
}

std::filesystem::path gameAssets() {
  return JEEP_SOURCE_ASSETS;
}

}  // namespace testing_support
