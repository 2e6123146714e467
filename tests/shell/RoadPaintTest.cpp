// Roads laid on a terrain are painted into its shading: gathered as roads of the ground, not
// drawn as meshes; the ground's vertices carry their signed distance to the roads' edges.

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/shell/render/RoadEdges.h"
#include "platform/shell/render/SceneView.h"
#include "platform/shell/render/TerrainMesh.h"
#include "platform/shell/render/TerrainSurround.h"
#include "platform/terrain/Terrain.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The ground's corner: distances are asked for in the terrain's frame.
constexpr glm::vec3 kCorner{-10.0f, 0.0f, -10.0f};

glm::vec2 local(float x, float z) {
  return glm::vec2(x, z) - glm::vec2(kCorner.x, kCorner.z);
}

TEST(RoadPaint, ARoadOnADrawnTerrainIsPaintedIntoItsGroundInsteadOfDrawn) {
  testing_support::TestApp t(roadOnGround(true));
  t.frames(1);
  const SceneView view = gatherScene(t.scene());
  EXPECT_EQ(customItems(view), 0u) << "the road mesh is not drawn";
  ASSERT_EQ(view.groundRoads.size(), 1u);
  EXPECT_FALSE(view.groundRoads[0].mesh->empty()) << "its mesh stays for whatever else reads it";

  const RoadEdges edges(kCorner, {64, 64}, {&view.groundRoads[0]});
  EXPECT_EQ(edges.colour(), glm::vec3(0.5f, 0.4f, 0.3f));
  // The road runs along z = 20.25, 6 m wide: its edges are at z = 17.25 and 23.25. The
  // distance grows away from the road on both sides of each edge; on the centre line either
  // way would do, and on the edge itself, where it is none, that or none.
  struct Case {
    glm::vec2 world;
    float metres;
    glm::vec2 away;
    const char* where;
  };
  const glm::vec2 either(0.0f, 9.0f), outwardOrNone(0.0f, 8.0f), none(0.0f);
  for (const Case& c : {
           Case{{20, 20.25f}, -3.0f, either, "on the centre line"},
           Case{{20, 22.25f}, -1.0f, {0, 1}, "a metre inside the edge"},
           Case{{20, 18.25f}, -1.0f, {0, -1}, "a metre inside the other edge"},
           Case{{20, 23.25f}, 0.0f, outwardOrNone, "on the edge"},
           Case{{20, 24.75f}, 1.5f, {0, 1}, "beside the road"},
           Case{{20, 16.0f}, 1.25f, {0, -1}, "beside its other side"},
           Case{{45, 20.25f}, 5.0f, {1, 0}, "past its end"},
           Case{{20, 60}, kRoadReach, none, "out of reach"},
           Case{{-100, 20}, kRoadReach, none, "off the ground"},
       }) {
    const EdgeDistance d = edges.measure(local(c.world.x, c.world.y));
    EXPECT_NEAR(d.metres, c.metres, 0.02f) << c.where;
    EXPECT_EQ(edges.distance(local(c.world.x, c.world.y)), d.metres) << c.where;
    if (c.away == either) {
      EXPECT_NEAR(std::abs(d.away.y), 1.0f, 1e-4f) << c.where;
      continue;
    }
    if (c.away == outwardOrNone) {
      EXPECT_TRUE(d.away == none || glm::distance(d.away, glm::vec2(0, 1)) < 1e-4f) << c.where;
      continue;
    }
    EXPECT_NEAR(d.away.x, c.away.x, 1e-4f) << c.where;
    EXPECT_NEAR(d.away.y, c.away.y, 1e-4f) << c.where;
  }
  EXPECT_EQ(edges.distance({std::nanf(""), 0.0f}), kRoadReach);

  // The ground's vertices carry the distance; what lies beyond the terrain's edge has no road.
  Terrain& terrain = *t.object("Ground").get<Terrain>();
  TerrainGeometry ground = terrainGeometry(terrain);
  paintRoadEdges(ground.mesh, edges);
  // And the direction in which it grows: what a step either way along x and z shows, away from
  // the centre line and the reach, where it has none.
  ASSERT_EQ(ground.mesh.gradients.size(), ground.mesh.positions.size());
  size_t onRoad = 0, checked = 0;
  for (size_t i = 0; i < ground.mesh.positions.size(); ++i) {
    const glm::vec2 p(ground.mesh.positions[i].x, ground.mesh.positions[i].z);
    const float metres = ground.mesh.colours[i].a;
    EXPECT_FLOAT_EQ(metres, edges.distance(p));
    if (metres < 0.0f) ++onRoad;
    if (!(metres > -2.5f && std::abs(metres) > 0.1f && metres < kRoadReach - 0.1f)) continue;
    constexpr float h = 0.01f;
    const glm::vec2 steps(
        (edges.distance(p + glm::vec2(h, 0)) - edges.distance(p - glm::vec2(h, 0))),
        (edges.distance(p + glm::vec2(0, h)) - edges.distance(p - glm::vec2(0, h))));
    EXPECT_NEAR(ground.mesh.gradients[i].x, steps.x / (2.0f * h), 0.05f)
        << "at " << p.x << ", " << p.y;
    EXPECT_NEAR(ground.mesh.gradients[i].y, steps.y / (2.0f * h), 0.05f)
        << "at " << p.x << ", " << p.y;
    ++checked;
  }
  EXPECT_GT(onRoad, 0u);
  EXPECT_GT(checked, 50u);
  for (const glm::vec4& c : terrainSurround(terrain).mesh.colours) ASSERT_EQ(c.a, kRoadReach);
}

TEST(RoadPaint, ARoadWhoseTerrainIsNotDrawnIsDrawnAsAMesh) {
  testing_support::TestApp t(roadOnGround(false));
  t.frames(1);
  const SceneView view = gatherScene(t.scene());
  EXPECT_TRUE(view.groundRoads.empty());
  EXPECT_EQ(customItems(view), 1u);
}

// Two roads 6 m wide crossing at the origin, each one quad, and a third laid as a fan of
// broken triangles: indices past its vertices, a corner at infinity, no area.
struct Crossing {
  Mesh alongX, alongZ, broken;
  std::vector<GroundRoad> roads;
  Crossing() {
    alongX = quad({-20, 0, -3}, {20, 0, -3}, {20, 0, 3}, {-20, 0, 3});
    alongZ = quad({-3, 0, -20}, {3, 0, -20}, {3, 0, 20}, {-3, 0, 20});
    const float inf = std::numeric_limits<float>::infinity();
    broken.vertices = {{30, 0, 30}, {31, 0, 30}, {30, 0, inf}, {32, 0, 30}};
    broken.indices = {0, 1, 7, 0, 1, 2, 0, 1, 3};
    for (const Mesh* mesh : {&alongX, &alongZ, &broken})
      roads.push_back({nullptr, mesh, nullptr, glm::mat4(1.0f), glm::vec4(0.4f, 0.3f, 0.2f, 1)});
  }
  static Mesh quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    Mesh m;
    m.vertices = {a, b, c, d};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
  }
  RoadEdges edges() const {
    std::vector<const GroundRoad*> laid;
    for (const GroundRoad& r : roads) laid.push_back(&r);
    return RoadEdges({-50, 0, -50}, {100, 100}, laid);
  }
};

TEST(RoadPaint, WhereRoadsCrossTheEdgeIsThatOfBothTogether) {
  const RoadEdges edges = Crossing().edges();
  const auto at = [&](float x, float z) { return edges.distance({x + 50.0f, z + 50.0f}); };
  EXPECT_NEAR(at(0, 0), -std::sqrt(18.0f), 0.3f) << "the nearest edge is a corner of the crossing";
  EXPECT_NEAR(at(0, 2), -3.0f, 0.3f) << "not the other road's side running through it";
  EXPECT_NEAR(at(10, 0), -3.0f, 0.02f);
  EXPECT_NEAR(at(10, 4), 1.0f, 0.02f) << "each road's own sides outside the crossing stay";
  EXPECT_NEAR(at(5, 5), 2.0f, 0.02f) << "beside the corner, outside both";
  EXPECT_EQ(at(30.5f, 40), kRoadReach) << "a broken triangle paints nothing";
  EXPECT_EQ(at(31, 30.2f), kRoadReach);
}

TEST(RoadPaint, NoRoadsOrNoGroundPaintNoRoad) {
  for (glm::vec2 size : {glm::vec2(64.0f), glm::vec2(0.0f)}) {
    const RoadEdges edges({0, 0, 0}, size, {});
    EXPECT_EQ(edges.distance({1, 1}), kRoadReach);
  }
}

}  // namespace
