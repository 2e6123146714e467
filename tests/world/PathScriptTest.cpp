// The terrain path builder: its start-up check and the new path objects it makes.

#include "WorldScene.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/terrain/PathMesh.h"
#include "world/PathScript.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace world_tests;
using testing_support::TestApp;

const char* const kNotOnTerrain =
    "This script must be attached to a terrain object - Null reference will be thrown";

// Only Error entries whose whole text equals the argument count, so a reworded message gives 0 and
// the log-once test fails.
int errorLines(TestApp& t, const std::string& text) {
  const auto& lines = t->log().pending();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& l) {
        return l.level == platform::LogLevel::Error && l.text == text;
      }));
}

TEST(PathScript, OffATerrainItLogsOnceBeforeItsFirstFrame) {
  TestApp t(scene(json::array(
      {{{"name", "Rock"}, {"components", {{{"type", "PathScript"}}}}},
       {{"name", "Ground"},
        {"components",
         {{{"type", "Terrain"}, {"fields", {{"resolution", 9}}}}, {{"type", "PathScript"}}}}}})));
  // Checked before any frame runs, which pins the message to the frames and not to the building of
  // the scene.
  EXPECT_EQ(errorLines(t, kNotOnTerrain), 0);
  t.frames(5);
  // Both objects carry a PathScript. A check repeated every frame would give 5 here, and one that
  // ignored the Terrain component would give 2.
  EXPECT_EQ(errorLines(t, kNotOnTerrain), 1) << "for the rock only, and only once";
}

TEST(PathScript, EachNewPathIsAnotherPathObjectOnThisTerrain) {
  TestApp t(scene(json::array(
      {{{"name", "Ground"},
        {"components",
         {{{"type", "Terrain"}, {"fields", {{"resolution", 9}}}}, {{"type", "PathScript"}}}}}})));
  t.frames(1);
  auto* builder = t.object("Ground").get<game::PathScript>();
  builder->NewPath();
  builder->NewPath();
  t.frames(1);

  std::vector<platform::SceneObject*> paths;
  for (platform::SceneObject* o : t.scene().objects())
    if (o->name() == "Path") paths.push_back(o);
  // An assertion that stops the test, since the next line indexes both entries and would read past
  // the end of a shorter vector.
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_NE(paths[0], paths[1]);
  for (platform::SceneObject* p : paths) {
    ASSERT_NE(p->get<platform::MeshFilter>(), nullptr);
    ASSERT_NE(p->get<platform::MeshRenderer>(), nullptr);
    auto* mesh = p->get<platform::PathMesh>();
    ASSERT_NE(mesh, nullptr);
    // The new path must refer to its own object, not the builder's or the other path's, while both
    // paths share Ground as their terrain.
    EXPECT_EQ(mesh->pathMeshObject.get(), p);
    EXPECT_EQ(mesh->parentTerrain.get(), &t.object("Ground"));
    EXPECT_EQ(mesh->pathsBuilt(), 1) << "each built once, the first left as it was";
  }
}

}  // namespace
