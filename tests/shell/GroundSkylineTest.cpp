// The ground's skyline round an eye over a terrain: what it says is hidden must be, since
// what it hides is not drawn.

#include "platform/shell/render/GroundSkyline.h"
#include "platform/shell/render/SkyReach.h"
#include "platform/terrain/Terrain.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

using namespace platform;
using namespace platform::shell;
using testing_support::json;

constexpr glm::vec3 kSize{200.0f, 30.0f, 160.0f};

testing_support::TestAppOptions hillyGround() {
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc("Ground", 0,
                                        json::array({{{"name", "Ground"},
                                                      {"components",
                                                       {{{"type", "Terrain"},
                                                         {"fields",
                                                          {{"size", {kSize.x, kSize.y, kSize.z}},
                                                           {"resolution", 33},
                                                           {"seed", 3},
                                                           {"hillScale", 40.0f}}}}}}}}))};
  return o;
}

// A point `up` over the highest corner of the ground's cell at `at`.
glm::vec3 over(Terrain& terrain, glm::vec2 at, float up) {
  const float cell = kSize.x / 32.0f, cellZ = kSize.z / 32.0f;
  const int ix = static_cast<int>(at.x / cell), iz = static_cast<int>(at.y / cellZ);
  const float top =
      std::max({terrain.sampleHeight(ix, iz), terrain.sampleHeight(ix + 1, iz),
                terrain.sampleHeight(ix, iz + 1), terrain.sampleHeight(ix + 1, iz + 1)});
  return {at.x, top + up, at.y};
}

// Whether the straight line from `eye` to `p` goes under the ground on its way over the terrain.
bool meetsTheGround(Terrain& terrain, glm::vec3 eye, glm::vec3 p) {
  for (float t = 0.0f; t <= 1.0f; t += 1.0f / 4096.0f) {
    const glm::vec3 q = glm::mix(eye, p, t);
    if (q.x < 0.0f || q.z < 0.0f || q.x > kSize.x || q.z > kSize.z) continue;
    if (q.y < terrain.heightFromCorner(q.x, q.z)) return true;
  }
  return false;
}

TEST(GroundSkyline, HidesOnlyWhatTheGroundHides) {
  testing_support::TestApp app(hillyGround());
  Terrain& terrain = *app.object("Ground").get<Terrain>();
  const std::vector<EdgeStretch> edge = terrainEdge(terrain);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int hidden = 0, tried = 0;
  for (const glm::vec2 at : {glm::vec2(100, 80), glm::vec2(20, 140), glm::vec2(190, 5)}) {
    for (const float up : {1.0f, 8.0f, 45.0f}) {
      const glm::vec3 eye = over(terrain, at, up);
      GroundSkyline skyline;
      skyline.update(terrain, edge, eye);
      ASSERT_TRUE(skyline.known());
      for (int i = 0; i < 1000; ++i) {
        // A box somewhere beyond the edge, most often near it and near the eye's height, where
        // the skyline is the hardest to tell.
        const float around = unit(random) * glm::two_pi<float>();
        const float reach = i % 2 ? 400.0f : 160.0f;
        const glm::vec2 out = glm::vec2(kSize.x, kSize.z) * 0.5f +
                              glm::vec2(std::sin(around), std::cos(around)) * reach * unit(random);
        const float y = i % 2 ? -30.0f + 90.0f * unit(random) : eye.y - 20.0f * unit(random);
        const glm::vec3 lo(out.x, y, out.y);
        const glm::vec3 hi = lo + glm::vec3(20.0f, 15.0f, 20.0f) * unit(random);
        if (hi.x >= 0.0f && lo.x <= kSize.x && hi.z >= 0.0f && lo.z <= kSize.z) continue;
        ++tried;
        if (!skyline.hides(lo, hi)) continue;
        ++hidden;
        for (int c = 0; c < 8; ++c) {
          const glm::vec3 corner(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z);
          ASSERT_TRUE(meetsTheGround(terrain, eye, corner))
              << "eye " << eye.x << " " << eye.y << " " << eye.z << ", corner " << corner.x << " "
              << corner.y << " " << corner.z;
        }
      }
    }
  }
  EXPECT_GT(hidden, tried / 20) << "the skyline should hide some of what lies low";
}

TEST(GroundSkyline, KnowsNothingOffTheGroundOrUnderIt) {
  testing_support::TestApp app(hillyGround());
  Terrain& terrain = *app.object("Ground").get<Terrain>();
  const std::vector<EdgeStretch> edge = terrainEdge(terrain);
  const struct {
    const char* what;
    glm::vec3 eye;
  } cases[] = {
      {"beside the terrain", {-10.0f, 50.0f, 80.0f}},
      {"on its very edge", {0.1f, 50.0f, 80.0f}},
      {"under its ground", {100.0f, terrain.heightFromCorner(100.0f, 80.0f) - 0.5f, 80.0f}},
  };
  for (const auto& c : cases) {
    GroundSkyline skyline;
    skyline.update(terrain, edge, c.eye);
    EXPECT_FALSE(skyline.known()) << c.what;
    EXPECT_FALSE(skyline.hides({-300, -500, -300}, {-290, -490, -290})) << c.what;
    EXPECT_FLOAT_EQ(skyline.lowestElevation(0.0f, 1.0f), -glm::half_pi<float>()) << c.what;
  }
  GroundSkyline none;
  none.update(terrain, {}, {100.0f, 60.0f, 80.0f});
  EXPECT_FALSE(none.known()) << "no edge given";
}

// Ground beyond the edge raises the skyline over the sectors it spans from side to side, and
// no others; boxes that reach over its lowest line are not hidden by it.
TEST(GroundSkyline, GroundBeyondTheEdgeRaisesItWhereItSpans) {
  testing_support::TestApp app(hillyGround());
  Terrain& terrain = *app.object("Ground").get<Terrain>();
  const glm::vec3 eye = over(terrain, {100.0f, 80.0f}, 2.0f);
  GroundSkyline skyline;
  skyline.update(terrain, terrainEdge(terrain), eye);
  ASSERT_TRUE(skyline.known());
  // A hill 150 m beyond the +z edge, straight ahead along +z, its ground 50 m over the eye's
  // lowest view of it.
  const glm::vec3 lo(60.0f, eye.y + 50.0f, 310.0f), hi(140.0f, eye.y + 60.0f, 360.0f);
  const float beside = 1.2f;  // radians off +z, well outside the hill's span
  const float before = skyline.lowestElevation(-0.05f, 0.05f);
  const float besideBefore = skyline.lowestElevation(beside, beside + 0.05f);
  skyline.raise(lo, hi);
  const float raised =
      skyline.lowestElevation(-0.05f + glm::two_pi<float>(), 0.05f + glm::two_pi<float>());
  EXPECT_NEAR(raised, std::atan(50.0f / glm::distance(glm::vec2(100, 80), glm::vec2(140, 360))),
              0.01f);
  EXPECT_GT(raised, before);
  EXPECT_FLOAT_EQ(skyline.lowestElevation(beside, beside + 0.05f), besideBefore);
  // Behind the hill, lower than its ground: hidden; higher than its top: not.
  EXPECT_TRUE(skyline.hides({95, eye.y + 40.0f, 420}, {105, eye.y + 45.0f, 430}));
  EXPECT_FALSE(skyline.hides({95, eye.y + 200.0f, 420}, {105, eye.y + 210.0f, 430}));
}

// The straight edges between the sky dome's lowest corners stay under the skyline they span,
// and none goes below the lowest elevation asked for.
TEST(GroundSkyline, SkyDomeCornersKeepUnderTheSkyline) {
  testing_support::TestApp app(hillyGround());
  Terrain& terrain = *app.object("Ground").get<Terrain>();
  GroundSkyline skyline;
  std::array<float, 32> corners{};
  skyCorners(skyline, -0.3f, corners);
  for (float c : corners) EXPECT_FLOAT_EQ(c, -0.3f) << "nothing known: the lowest everywhere";
  for (const float up : {1.0f, 40.0f}) {
    const glm::vec3 eye = over(terrain, {60.0f, 50.0f}, up);
    skyline.update(terrain, terrainEdge(terrain), eye);
    ASSERT_TRUE(skyline.known());
    const float lowest = -0.6f;
    skyCorners(skyline, lowest, corners);
    const float segment = glm::two_pi<float>() / static_cast<float>(corners.size());
    const auto ray = [](float around, float elevation) {
      return glm::vec3(std::cos(elevation) * std::sin(around), std::sin(elevation),
                       std::cos(elevation) * std::cos(around));
    };
    float highest = -1.0f;
    for (size_t k = 0; k < corners.size(); ++k) {
      EXPECT_GE(corners[k], lowest - 1e-6f);
      highest = std::max(highest, corners[k]);
      const glm::vec3 a = ray(static_cast<float>(k) * segment, corners[k]);
      const glm::vec3 b =
          ray(static_cast<float>(k + 1) * segment, corners[(k + 1) % corners.size()]);
      for (float t = 0.0f; t <= 1.0f; t += 1.0f / 64.0f) {
        const glm::vec3 p = glm::mix(a, b, t);
        float around = std::atan2(p.x, p.z);
        if (around < 0.0f) around += glm::two_pi<float>();
        const float elevation = std::atan2(p.y, glm::length(glm::vec2(p.x, p.z)));
        const float under = std::max(lowest, skyline.lowestElevation(around, around + 1e-4f));
        EXPECT_LE(elevation, under + 1e-5f) << "segment " << k << " at " << t;
      }
    }
    EXPECT_GT(highest, lowest + 0.01f) << "the skyline should lift some corners";
  }
}

}  // namespace
