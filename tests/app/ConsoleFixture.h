#pragma once
// A headless console on two small scenes of test components:
//   "Loading" (build index 0): Boot
//   "Arena" (build index 1, opened first): Dormant (inactive, child Inner), Early (inactive
//   Boss), Late (Boss, GameManager), Car (tag Player, Probe, KeyProbe; it activates Dormant
//   in its third frame), Level1/Finish, Level2/Finish, Other, HUD (Animator with "nos"),
//   "v1.5", Garage/Bay/Door, Bay/Door.

#include "app/console/ConsoleSession.h"
#include "app/console/HeadlessHost.h"
#include "support/TestApp.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace console_test {

using nlohmann::json;

void registerTestTypes(platform::Registry& registry);
std::vector<json> testScenes();
// Writes scene documents as <assets>/scenes/sceneN.json.
void writeScenes(const std::filesystem::path& assets, const std::vector<json>& scenes);

class Console {
 public:
  Console();
  // On scenes of the caller's own, with the same test types.
  Console(const std::vector<json>& scenes, const std::string& firstScene);

  json send(const json& request);
  json sendLine(std::string_view line);
  // The value at a path; the test fails when the get is refused.
  json get(const std::string& path);
  void set(const std::string& path, const json& value);

  app::HeadlessHost& host() { return *host_; }
  app::ConsoleSession& session() { return *session_; }
  platform::Application& app() { return host_->app(); }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  testing_support::TempDir dir_;
  std::unique_ptr<app::HeadlessHost> host_;
  std::unique_ptr<app::ConsoleSession> session_;
};

}  // namespace console_test
