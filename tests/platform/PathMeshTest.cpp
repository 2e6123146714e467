// The path mesh: a road strip that follows its terrain, the levelling of the ground under it,
// the cells it covers and the centre-line queries.

#include "platform/render/MeshFilter.h"
#include "platform/terrain/PathMesh.h"
#include "platform/terrain/Terrain.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform;
using testing_support::json;
using testing_support::sceneDoc;
using testing_support::TestApp;
using testing_support::TestAppOptions;

// 64 x 64 units of generated hills, a sample every 2 units, heights up to 10.
json ground() {
  // Placed at -10, the terrain spans -10 to 54 in x and z. 33 samples make 32 steps of 2 units.
  // The fixed seed gives each app the same hills, which lets tests compare two of them.
  return {{"name", "Ground"},
          {"position", {-10, 3, -10}},
          {"components",
           {{{"type", "Terrain"},
             {"fields",
              {{"size", {64, 10, 64}}, {"resolution", 33}, {"seed", 7}, {"hillScale", 40}}}}}}};
}

// A road from the west to the east of the terrain, with bends wider than the road.
json roadNodes() {
  // The nodes' heights are 0 because the terrain supplies the height. The last node gives no
  // width, so it takes the road's defaultWidth.
  return json::array({{{"position", {-2, 0, 6}}, {"width", 6}},
                      {{"position", {14, 0, 22}}, {"width", 6}},
                      {{"position", {30, 0, 18}}, {"width", 8}},
                      {{"position", {46, 0, 30}}}});
}

TestAppOptions roadScene(bool flatten, json nodes = roadNodes(), glm::vec3 roadAt = {0, 0, 0}) {
  // With autoBuild on, running a frame is enough to build the path, and tests do not call
  // CreatePath for the first build. roadAt moves the object that carries the mesh, not the nodes.
  json road = {{"name", "Road"},
               {"position", {roadAt.x, roadAt.y, roadAt.z}},
               {"components",
                {{{"type", "MeshFilter"}},
                 {{"type", "MeshRenderer"}},
                 {{"type", "PathMesh"},
                  {"fields",
                   {{"pathMeshObject", "Road"},
                    {"parentTerrain", "Ground"},
                    {"nodes", std::move(nodes)},
                    {"defaultWidth", 5},
                    {"flatten", flatten},
                    {"autoBuild", true}}}}}}};
  TestAppOptions o;
  o.scenes = {sceneDoc("Roads", 0, json::array({ground(), road}))};
  return o;
}

// Holds references into the app's scene, so it must not be used after its TestApp is gone.
struct Built {
  Terrain& terrain;
  PathMesh& path;
  Mesh& mesh;
  SceneObject& road;
};

Built built(TestApp& t) {
  return {*t.object("Ground").get<Terrain>(), *t.object("Road").get<PathMesh>(),
          t.object("Road").get<MeshFilter>()->mesh, t.object("Road")};
}

glm::vec3 worldVertex(const Built& b, size_t i) {
  // Mesh vertices are relative to the road object. The fourth component of 1 makes the object's
  // position count as well as its rotation and scale.
  return glm::vec3(b.road.worldMatrix() * glm::vec4(b.mesh.vertices[i], 1.0f));
}

void expectSoundMesh(const Mesh& mesh) {
  // A failed ASSERT leaves just this helper, not the calling test, which goes on with its own
  // checks.
  ASSERT_FALSE(mesh.empty());
  EXPECT_EQ(mesh.indices.size() % 3, 0u);
  EXPECT_EQ(mesh.normals.size(), mesh.vertices.size());
  // An index at or past the vertex count would read outside the vertex data when drawn.
  for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
  for (const glm::vec3& n : mesh.normals) {
    EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    EXPECT_GT(n.y, 0.2f) << "the road faces up";
  }
}

TEST(PathMesh, WithoutFlatteningTheStripFollowsTheUntouchedTerrain) {
  TestApp probe(roadScene(false));
  // Read before any frame has run. The same seed in the second app makes an exact comparison of
  // the samples possible.
  const std::vector<float> before = probe.object("Ground").get<Terrain>()->samples();

  TestApp t(roadScene(false, roadNodes(), {5, 1, -4}));  // a mesh object away from the origin
  t.frames(1);
  const Built b = built(t);
  EXPECT_EQ(b.path.pathsBuilt(), 1);
  EXPECT_EQ(b.mesh.version, 1u);
  EXPECT_EQ(t.object("Road").get<MeshFilter>()->shape, "custom");
  expectSoundMesh(b.mesh);
  EXPECT_EQ(b.terrain.samples(), before);
  for (size_t i = 0; i < b.mesh.vertices.size(); ++i) {
    const glm::vec3 v = worldVertex(b, i);
    // The strip lies 0.05 above the ground at each of its vertices, not just along the centre
    // line.
    ASSERT_NEAR(v.y, b.terrain.heightAt(v.x, v.z) + 0.05f, 1e-3f) << "vertex " << i;
  }
}

TEST(PathMesh, TheCentreLinePassesThroughItsNodesAndAnswersQueries) {
  TestApp t(roadScene(false));
  t.frames(1);
  const Built b = built(t);
  const auto& line = b.path.centreLine();
  ASSERT_GT(line.size(), 40u);
  EXPECT_FLOAT_EQ(line.front().position.x, -2.0f);
  EXPECT_FLOAT_EQ(line.back().position.z, 30.0f);
  // These nodes have height 0 while the line lies on the hills, so a near-zero distance also shows
  // that height is not counted.
  for (const glm::vec3 node : {glm::vec3(14, 0, 22), glm::vec3(30, 0, 18)})
    EXPECT_LT(b.path.distanceToCentre(node), 1e-3f);
  EXPECT_FLOAT_EQ(line.front().halfWidth, 3.0f);
  EXPECT_FLOAT_EQ(line.back().halfWidth, 2.5f) << "no width of its own: the default";
  for (size_t i = 1; i < line.size(); ++i)
    ASSERT_LT(glm::distance(line[i].position, line[i - 1].position), 30.0f);

  // A point beside the middle of the line: distance across, progress along, height of the road.
  const CentrePoint& mid = line[line.size() / 2];
  // The point is directly above or below the sample in x and z but at height 100, so a distance
  // that counted height would be large.
  const glm::vec3 side = glm::vec3(mid.position.x, 100.0f, mid.position.z);
  const auto onPath = b.path.nearestOnPath(side);
  ASSERT_TRUE(onPath);
  EXPECT_LT(onPath->distance, 1e-3f) << "measured in x and z";
  EXPECT_NEAR(onPath->progress, mid.progress, 1e-3f);
  EXPECT_NEAR(onPath->nearest.y, mid.position.y, 1e-3f);
  EXPECT_NEAR(b.path.length(), line.back().progress, 1e-4f);
  // The straight legs between the nodes measure about 22.6, 16.5 and 20, together 59.1, so a line
  // through all four cannot fall to 55.
  EXPECT_GT(b.path.length(), 55.0f);
}

// Heights of the ground across the road at one sample of the centre line.
std::vector<float> crossSection(Terrain& terrain, const PathMesh& path, size_t i, float reach) {
  // The direction is taken from the samples on both sides, so i must be neither the first nor the
  // last.
  const auto& line = path.centreLine();
  const glm::vec2 along =
      glm::normalize(glm::vec2(line[i + 1].position.x - line[i - 1].position.x,
                               line[i + 1].position.z - line[i - 1].position.z));
  // The direction along the road turned by a quarter, which points across it.
  const glm::vec2 across(along.y, -along.x);
  std::vector<float> heights;
  // Gives nine heights from one side to the other: a reach of 3 samples at -3, -2.25 and so on up
  // to 3. The small margin keeps rounding from losing the last one.
  for (float s = -reach; s <= reach + 1e-4f; s += reach / 4.0f) {
    const glm::vec2 p = glm::vec2(line[i].position.x, line[i].position.z) + across * s;
    heights.push_back(terrain.heightAt(p.x, p.y));
  }
  return heights;
}

// Largest change of slope between neighbouring centre samples: a step or a kink shows here.
float roughness(Terrain& terrain, const PathMesh& path) {
  const auto& line = path.centreLine();
  float worst = 0.0f;
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    const auto h = [&](size_t k) {
      return terrain.heightAt(line[k].position.x, line[k].position.z);
    };
    // Second difference of the heights: 1, 2, 3 gives 0 because the slope is even, while 1, 2, 4
    // gives 1. The loop leaves out both ends, which lack a neighbour.
    worst = std::max(worst, std::abs(h(i + 1) - 2.0f * h(i) + h(i - 1)));
  }
  return worst;
}

TEST(PathMesh, FlatteningLevelsTheGroundUnderTheRoadAndBlendsItsBanks) {
  // The same scene without flattening, as the measure for how much smoother the ground has become
  // and where it must not have changed.
  TestApp raw(roadScene(false));
  raw.frames(1);
  const Built r = built(raw);
  TestApp t(roadScene(true));
  t.frames(1);
  const Built b = built(t);
  expectSoundMesh(b.mesh);

  const float levelled = roughness(b.terrain, b.path), untouched = roughness(r.terrain, r.path);
  EXPECT_LT(levelled, untouched * 0.5f) << levelled << " against " << untouched;
  EXPECT_LT(levelled, 0.08f) << "no steps along the road";
  const auto& line = b.path.centreLine();
  // Takes every fifth sample and keeps two away from either end, which also gives crossSection the
  // neighbours it needs. Writing i + 2 on the left avoids an unsigned subtraction that could wrap.
  for (size_t i = 2; i + 2 < line.size(); i += 5) {
    for (float h : crossSection(b.terrain, b.path, i, line[i].halfWidth))
      ASSERT_NEAR(h, line[i].position.y, 0.03f) << "level across the road at sample " << i;
  }
  // The banks slope gently back to the ground, and the ground far away is untouched.
  for (size_t i = 2; i + 2 < line.size(); i += 5) {
    // Reaches 12 units past the edge of the road. With a half width of 3 the heights are 3.75
    // apart, so dividing by that spacing turns a difference into a slope and 0.8 allows a rise of
    // 3.
    const float reach = line[i].halfWidth + 12.0f;
    const auto bank = crossSection(b.terrain, b.path, i, reach);
    for (size_t k = 1; k < bank.size(); ++k)
      ASSERT_LT(std::abs(bank[k] - bank[k - 1]) / (reach / 4.0f), 0.8f) << "sample " << i;
  }
  // Both points are well away from the road; the first is about 20 units from its last node.
  EXPECT_FLOAT_EQ(b.terrain.heightAt(50, 50), r.terrain.heightAt(50, 50));
  EXPECT_FLOAT_EQ(b.terrain.heightAt(-8, 40), r.terrain.heightAt(-8, 40));

  // Holds only if the strip is laid after the ground has been levelled; built earlier, it would
  // keep the old heights.
  for (size_t i = 0; i < b.mesh.vertices.size(); ++i) {
    const glm::vec3 v = worldVertex(b, i);
    ASSERT_NEAR(v.y, b.terrain.heightAt(v.x, v.z) + 0.05f, 1e-3f) << "the strip lies on the result";
  }
}

TEST(PathMesh, MarksTheCellsUnderTheRoadWithTheirHeights) {
  TestApp t(roadScene(true));
  t.frames(1);
  const Built b = built(t);
  ASSERT_FALSE(b.path.cells().empty());
  for (const TerrainPathCell& c : b.path.cells()) {
    EXPECT_TRUE(c.isAdded);
    // A cell's position is flat: its y is the world z.
    EXPECT_NEAR(c.heightAtCell, b.terrain.heightAt(c.position.x, c.position.y), 1e-3f);
    const auto onPath = b.path.nearestOnPath({c.position.x, 0, c.position.y});
    ASSERT_TRUE(onPath);
    // A cell may lie up to one unit outside the edge, half of the 2-unit sample spacing.
    EXPECT_LE(onPath->distance, onPath->halfWidth + 1.0f + 1e-4f) << "under the road";
  }
  // Under the middle of the road there is a cell.
  const CentrePoint& mid = b.path.centreLine()[b.path.centreLine().size() / 2];
  // On a 2-unit grid no point is more than about 1.41 from the nearest cell centre, so a covered
  // middle must have a cell within 1.5.
  const bool covered =
      std::any_of(b.path.cells().begin(), b.path.cells().end(), [&](const TerrainPathCell& c) {
        return glm::distance(c.position, glm::vec2(mid.position.x, mid.position.z)) <= 1.5f;
      });
  EXPECT_TRUE(covered);
}

TEST(PathMesh, EveryBuildCountsAndTooFewNodesGiveAnEmptyRoad) {
  TestApp t(roadScene(true, json::array({{{"position", {4, 0, 4}}}, {{"position", {4, 0, 4}}}})));
  t.frames(1);
  Built b = built(t);
  // A build that yields no road is counted too.
  EXPECT_EQ(b.path.pathsBuilt(), 1);
  EXPECT_TRUE(b.mesh.empty()) << "two nodes on the same spot make one";
  EXPECT_TRUE(b.path.cells().empty());
  // With no line there is no nearest point, and the distance is infinite, so a test for being near
  // the road fails without a special case.
  EXPECT_FALSE(b.path.nearestOnPath({0, 0, 0}));
  EXPECT_TRUE(std::isinf(b.path.distanceToCentre({0, 0, 0})));

  // Replacing the nodes does nothing by itself; CreatePath has to be called to rebuild the mesh.
  b.path.nodes = {{{0, 0, 0}, 4.0f}, {{20, 0, 0}, 4.0f}};
  b.path.CreatePath();
  EXPECT_EQ(b.path.pathsBuilt(), 2);
  EXPECT_EQ(b.mesh.version, 2u);
  EXPECT_FALSE(b.mesh.empty());
  // The road runs along x, so the point is 3 to the side and 10 along. Its height of 7 counts in
  // neither number.
  EXPECT_NEAR(b.path.distanceToCentre({10, 7, 3}), 3.0f, 1e-4f);
  EXPECT_NEAR(b.path.nearestOnPath({10, 7, 3})->progress, 10.0f, 1e-4f);

  // Without a terrain the road lies at the nodes' own heights.
  b.path.parentTerrain = {};
  b.path.nodes = {{{0, 2, 0}, 4.0f}, {{0, 2, 10}, 4.0f}};
  b.path.CreatePath();
  // The road object is at the origin, so local heights equal world heights. They are exactly the
  // nodes' 2, without the 0.05 added over a terrain.
  for (const glm::vec3& v : b.mesh.vertices) EXPECT_FLOAT_EQ(v.y, 2.0f);
}

}  // namespace
