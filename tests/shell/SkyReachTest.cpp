// How low the sky's dome reaches: only as low as a view ray that can pass over the edge of the
// ground (or the far plane) without meeting it, and all the way down off the ground.

#include "platform/shell/render/SkyReach.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace {

using namespace platform::shell;

// Straight down, minus a quarter turn in radians: the answer wherever the whole dome has to be
// drawn.
constexpr float kDown = -1.5707964f;
// The lowest ground is at y -2 and x and z run from 0 to 400, so an eye at y 10 is 12 m over it.
const GroundBox kGround{{0.0f, -2.0f, 0.0f}, {400.0f, 30.0f, 400.0f}};

struct Case {
  const char* what;
  glm::vec3 eye;
  std::optional<GroundBox> ground;
  float farPlane;
  float lowest;  // radians
};

TEST(SkyReach, ReachesDownToTheSteepestRayThatCanMissTheGround) {
  // The slopes are that 12 m drop over the distance a ray has: 12 / 200 = 0.06 from the middle, 12
  // / 20 = 0.6 at x 380, and 12 / 50 = 0.24 with a far plane of 100, of which half counts.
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

namespace {

// At 16:9 a vertical 60 degrees opens about 46 degrees to either side, and a vertical 20 about 17.
CameraView lookingAlong(glm::vec3 forward, float verticalDegrees) {
  CameraView view;
  view.forward = glm::normalize(forward);
  view.projection = glm::perspective(glm::radians(verticalDegrees), 16.0f / 9.0f, 0.3f, 1000.0f);
  return view;
}

// Azimuth 0 is +z and 90 is +x, so sunAt(0, 0) is straight ahead of a view along {0, 0, 1}. The
// result has unit length at any angles.
glm::vec3 sunAt(float azimuthDegrees, float elevationDegrees) {
  const float a = glm::radians(azimuthDegrees), e = glm::radians(elevationDegrees);
  return {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
}

}  // namespace

TEST(SkyReach, TheSunIsShadedOnlyWhereItsGlowCanReachTheView) {
  struct SunCase {
    const char* what;
    CameraView view;
    glm::vec3 towardsSun;
    bool shows;
  };
  // A sun outside the picture can still count: at 80 degrees it is about 34 past the side of the
  // wide view and shows, at 95 it is about 78 past the side of the narrow one and does not.
  const SunCase cases[] = {
      {"looking at it", lookingAlong({0, 0.5f, 1}, 60), sunAt(0, 27), true},
      {"ahead, high over the top of the view", lookingAlong({0, 0, 1}, 60), sunAt(0, 50), true},
      {"behind the eye", lookingAlong({0, 0, 1}, 60), sunAt(180, 50), false},
      {"to the side of a narrow view", lookingAlong({0, 0, 1}, 20), sunAt(95, 0), false},
      {"just past the side of a wide view", lookingAlong({0, 0, 1}, 60), sunAt(80, 0), true},
  };
  for (const SunCase& c : cases) EXPECT_EQ(sunGlowInView(c.view, c.towardsSun), c.shows) << c.what;
}
