// Roads laid on a terrain are painted into its shading: gathered as roads of the ground, not
// drawn as meshes, and baked into a mask that covers the road and nothing beside it.

#include "platform/render/MeshFilter.h"
#include "platform/shell/render/RoadMask.h"
#include "platform/shell/render/SceneView.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform;
using namespace platform::shell;
using testing_support::json;

// 64 x 64 m of ground from (-10, -10); a straight road 6 m wide along x at z = 20.25.
testing_support::TestAppOptions roadOnGround(bool groundActive) {
  json ground = {
      {"name", "Ground"},
      {"position", {-10, 0, -10}},
      {"active", groundActive},
      {"components",
       {{{"type", "Terrain"}, {"fields", {{"size", {64, 4, 64}}, {"resolution", 33}}}}}}};
  json road = {
      {"name", "Road"},
      {"components",
       {{{"type", "MeshFilter"}},
        {{"type", "MeshRenderer"}, {"fields", {{"color", {0.5, 0.4, 0.3, 1.0}}}}},
        {{"type", "PathMesh"},
         {"fields",
          {{"pathMeshObject", "Road"},
           {"parentTerrain", "Ground"},
           {"nodes", json::array({{{"position", {0, 0, 20.25}}}, {{"position", {40, 0, 20.25}}}})},
           {"defaultWidth", 6},
           {"autoBuild", true}}}}}}};
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc("Roads", 0, json::array({ground, road}))};
  return o;
}

size_t customItems(const SceneView& view) {
  return static_cast<size_t>(std::count_if(view.items.begin(), view.items.end(), [](auto& i) {
    return i.kind == DrawItem::Kind::Custom;
  }));
}

// Coverage of the mask at a world point (x, z).
int coverageAt(const RoadMask& mask, glm::vec2 world) {
  const glm::vec2 at = (world - glm::vec2(-10.0f)) / 64.0f * glm::vec2(mask.width, mask.height);
  return mask
      .coverage[static_cast<size_t>(static_cast<int>(at.y) * mask.width + static_cast<int>(at.x))];
}

TEST(RoadPaint, ARoadOnADrawnTerrainIsBakedIntoItsMaskInsteadOfDrawn) {
  testing_support::TestApp t(roadOnGround(true));
  t.frames(1);
  const SceneView view = gatherScene(t.scene());
  EXPECT_EQ(customItems(view), 0u) << "the road mesh is not drawn";
  ASSERT_EQ(view.groundRoads.size(), 1u);
  EXPECT_FALSE(view.groundRoads[0].mesh->empty()) << "its mesh stays for whatever else reads it";

  std::vector<const GroundRoad*> roads = {&view.groundRoads[0]};
  const RoadMask mask = bakeRoadMask({-10, 0, -10}, {64, 64}, roads);
  EXPECT_EQ(mask.width, 128) << "half a metre a texel";
  EXPECT_EQ(mask.colour, glm::vec3(0.5f, 0.4f, 0.3f));
  EXPECT_EQ(coverageAt(mask, {20.1f, 20.1f}), 255) << "on the centre line";
  EXPECT_EQ(coverageAt(mask, {20.1f, 22.6f}), 255) << "inside the edge";
  EXPECT_EQ(coverageAt(mask, {20.1f, 24.6f}), 0) << "beside the road";
  EXPECT_EQ(coverageAt(mask, {50.1f, 20.1f}), 0) << "past its end";
  const int edge = coverageAt(mask, {20.1f, 23.1f});  // the edge at z = 23.25
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255) << "the edge texel is partly road";
}

TEST(RoadPaint, ARoadWhoseTerrainIsNotDrawnIsDrawnAsAMesh) {
  testing_support::TestApp t(roadOnGround(false));
  t.frames(1);
  const SceneView view = gatherScene(t.scene());
  EXPECT_TRUE(view.groundRoads.empty());
  EXPECT_EQ(customItems(view), 1u);
}

TEST(RoadPaint, NoRoadsOrNoGroundBakeAnEmptyMask) {
  for (glm::vec2 size : {glm::vec2(64.0f), glm::vec2(0.0f)}) {
    const RoadMask mask = bakeRoadMask({0, 0, 0}, size, {});
    EXPECT_EQ(mask.width * mask.height, 1);
    EXPECT_EQ(mask.coverage, std::vector<uint8_t>{0});
  }
}

}  // namespace
