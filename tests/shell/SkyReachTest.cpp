// How low the sky's dome reaches: only as low as a view ray that can pass over the edge of the
// ground (or the far plane) without meeting it, and all the way down off the ground.

#include "platform/shell/render/SkyReach.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform::shell;

constexpr float kDown = -1.5707964f;
const GroundBox kGround{{0.0f, -2.0f, 0.0f}, {400.0f, 30.0f, 400.0f}};

struct Case {
  const char* what;
  glm::vec3 eye;
  std::optional<GroundBox> ground;
  float farPlane;
  float lowest;  // radians
};

TEST(SkyReach, ReachesDownToTheSteepestRayThatCanMissTheGround) {
  const Case cases[] = {
      {"in the middle, 12 m over the lowest ground",
       {200, 10, 200},
       kGround,
       1500,
       -std::atan(0.06f)},
      {"near an edge: a steeper ray gets out", {380, 10, 200}, kGround, 1500, -std::atan(0.6f)},
      {"a short far plane cuts rays sooner", {200, 10, 200}, kGround, 100, -std::atan(0.24f)},
      {"no ground", {200, 10, 200}, std::nullopt, 1500, kDown},
      {"beside the ground", {-5, 10, 200}, kGround, 1500, kDown},
      {"under the ground", {200, -3, 200}, kGround, 1500, kDown},
      {"higher than the far plane reaches", {200, 900, 200}, kGround, 1500, kDown},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(lowestSkyElevation(c.eye, c.ground, c.farPlane), c.lowest, 1e-5f) << c.what;
}

}  // namespace
