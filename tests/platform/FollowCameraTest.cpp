// The chase camera stays out of solid scenery between it and its car: a rock behind the car
// draws it in to the rock's near side, while trigger volumes, bodies and open ground leave it
// where it wants to be.

#include "VehicleScenes.h"
#include "platform/render/FollowCamera.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

const glm::vec3 kWanted{0.0f, 3.0f, -7.0f};  // the camera's default offset from a car at the origin
const glm::vec3 kRock{0.0f, 2.0f, -4.5f};    // between the two
constexpr float kRockRadius = 1.5f;

json car() {
  return {{"name", "Car"}, {"position", {0, 0, 0}}};
}

json camera() {
  return {{"name", "Camera"},
          {"position", {0, 3, -7}},
          {"components", {{{"type", "FollowCamera"}, {"fields", {{"target", "Car"}}}}}}};
}

json sphere(const std::string& name, glm::vec3 at, float radius, json extra = json::object()) {
  json fields = {{"radius", radius}};
  fields.update(extra);
  return {{"name", name},
          {"position", {at.x, at.y, at.z}},
          {"components", {{{"type", "SphereCollider"}, {"fields", fields}}}}};
}

struct Case {
  const char* what;
  json obstacle;  // null for open ground
  bool drawnIn;
};

TEST(FollowCamera, StaysOutOfSolidSceneryOnly) {
  const Case cases[] = {
      {"open ground", nullptr, false},
      {"a rock", sphere("Rock", kRock, kRockRadius), true},
      {"a trigger volume", sphere("Zone", kRock, kRockRadius, {{"isTrigger", true}}), false},
      {"a body", ball("Ball", {kRock.x, kRock.y, kRock.z}, {{"isKinematic", true}}), false},
  };
  for (const Case& c : cases) {
    json objects = json::array({flatGround(), car(), camera()});
    if (!c.obstacle.is_null()) objects.push_back(c.obstacle);
    TestApp t(physicsScene(objects));
    t.frames(30);
    const glm::vec3 at = t.object("Camera").position();
    if (c.drawnIn) {
      EXPECT_GT(glm::distance(at, kRock), kRockRadius) << c.what << ": inside it";
      EXPECT_LT(at.z, -1.0f) << c.what << ": still behind the car";
      EXPECT_GT(at.z, kRock.z) << c.what << ": on the car's side of it";
    } else {
      EXPECT_LT(glm::distance(at, kWanted), 0.01f) << c.what;
    }
  }
}

TEST(FollowCamera, EasesBackOutOnceTheWayIsClear) {
  TestApp t(
      physicsScene(json::array({flatGround(), car(), camera(), sphere("Rock", kRock, 1.5f)})));
  t.frames(30);
  ASSERT_GT(t.object("Camera").position().z, kRock.z);
  t.object("Rock").setActive(false);
  t.frames(120);
  EXPECT_LT(glm::distance(t.object("Camera").position(), kWanted), 0.01f);
}

}  // namespace
