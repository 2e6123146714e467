#pragma once
// The real game scene, started in a fresh data directory, with helpers to drive it the way a
// player does and to look at its panels, labels, store and adverts.

#include "flow/GUIManager.h"
#include "flow/GameManager.h"
#include "platform/runtime/Input.h"
#include "platform/ui/TextLabel.h"
#include "score/ScoreManager.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flow_tests {

using game::GUIManager;
using game::MainStates;
using testing_support::json;

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override { launch(); }

  // Starts (again) in the game scene with these values in the store (saved before the start).
  void launch(const std::map<std::string, int32_t>& stored = {}, bool levelSelection = false);
  // A scene reload, as the game's own reloads do, keeping the application.
  void reload();

  platform::Application& app() { return t_->app(); }
  platform::Scene& scene() { return app().scene(); }
  GUIManager& gui();
  game::GameManager& gm();
  game::ScoreManager& scores();
  MainStates state() { return gm().mainstate; }
  void setState(MainStates s) { gm().mainstate = s; }

  void frames(int n = 1, double dt = 1.0 / 60.0) { t_->frames(n, dt); }
  // Frames of 1/60 s until `seconds` of game time have passed, or the game freezes.
  void runFor(double seconds);
  void pressBack();

  platform::SceneObject& object(const std::string& path);
  bool active(const platform::ObjectRef& ref);
  std::string text(const platform::CompRef<platform::TextLabel>& label);
  std::string text(const std::string& path);
  int32_t stored(std::string_view key, int32_t fallback = -12345) {
    return app().prefs().getInt(key, fallback);
  }
  // Calls a component's operation by its registered name, for what no button on show does.
  void call(platform::Component& c, const std::string& op);
  // Taps the button at this hierarchy path as a finger does and runs the frame it lands in; the
  // test fails when a touch could not press it (hidden, greyed out or covered).
  void tap(const std::string& path);
  // Into level n as its button launches it, 3 s after the race set-up: the opponents are out.
  void raceLevel(int n);
  // Frames until the state is `s` (at most `limit` seconds of game time); false if never.
  bool runUntil(MainStates s, double limit = 30.0);
  // Adverts asked for since the last call, by name ("show_banner", "video", ...).
  std::vector<std::string> adverts();
  int count(const std::vector<std::string>& list, const std::string& what);

  std::unique_ptr<testing_support::TestApp> t_;
  bool physics_ = false;    // a fixture that needs cars to move sets it before SetUp
  std::string linkOpener_;  // links go to this program, as in the window
};

}  // namespace flow_tests
