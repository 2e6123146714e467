#pragma once
// The flow objects that track components call into, for small inline scenes.

#include "support/TestApp.h"

#include "flow/GUIManager.h"

namespace track_tests {

using testing_support::json;

inline json flowObjects(json guiFields = json::object()) {
  return json::array(
      {{{"name", "Game"}, {"components", {{{"type", "GameManager"}}}}},
       {{"name", "GUI"}, {"components", {{{"type", "GUIManager"}, {"fields", guiFields}}}}}});
}

// The flow objects followed by the test's own.
inline testing_support::TestAppOptions gameScene(json objects, json guiFields = json::object()) {
  json all = flowObjects(std::move(guiFields));
  for (auto& o : objects) all.push_back(o);
  testing_support::TestAppOptions options;
  options.scenes = {testing_support::sceneDoc("GameScene", 0, all)};
  options.withGame = true;
  return options;
}

inline game::GUIManager& gui(testing_support::TestApp& t) {
  return *t.object("GUI").get<game::GUIManager>();
}

}  // namespace track_tests
