#pragma once
// Test fixtures: a temporary directory, and an application whose scenes are written inline.

#include "platform/runtime/Application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

using nlohmann::json;

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A scene document with the given objects and prefabs.
json sceneDoc(std::string name, int buildIndex, json objects, json prefabs = json::object());

struct TestAppOptions {
  std::vector<json> scenes;                        // written to assets/scenes
  std::function<void(platform::Registry&)> types;  // extra component types
  std::string firstScene = "0";
  bool physics = false;
  bool withGame = false;         // register the game's own types too
  std::filesystem::path assets;  // use these assets instead of writing `scenes`
  std::string linkOpener;        // links go to this program, as in the window; none: recorded only
  bool keepForConsole = true;    // false: as a player's window, which has no console
};

// An application on scenes of its own, with its data directory in a temporary folder.
class TestApp {
 public:
  explicit TestApp(TestAppOptions options);
  ~TestApp();

  platform::Application& app() { return *app_; }
  platform::Application* operator->() { return app_.get(); }
  platform::Scene& scene() { return app_->scene(); }
  const std::filesystem::path& dataDir() const { return data_; }

  void frames(int count, double dt = 1.0 / 60.0);
  platform::SceneObject& object(std::string_view path);
  // Ends the application (saving unless `save` is false) and starts a new one.
  void relaunch(bool save = true);

 private:
  TestAppOptions options_;
  TempDir dir_;
  std::filesystem::path data_;
  std::unique_ptr<platform::Application> app_;
};

// The path of the game's real assets (scene files of the game).
std::filesystem::path gameAssets();

}  // namespace testing_support
