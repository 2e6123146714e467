// Spawn points put a car on their spot, upright and at rest, when they become active.

#include "VehicleScenes.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

// A level layout, inactive until the game picks it, with a tilted marker for the car.
json layout(const std::string& car) {
  return {{"name", "Layout"},
          {"active", false},
          {"children",
           {{{"name", "Start"},
             {"position", {20, 1.2, 40}},
             {"rotation", {8, 90, -6}},
             {"components", {{{"type", "SpawnPoint"}, {"fields", {{"car", car}}}}}}}}}};
}

float yawDegrees(const SceneObject& o) {
  const glm::vec3 f = o.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

TEST(VehicleSpawn, AnInactiveCarAppearsOnTheSpotUprightAndAtRest) {
  json car = jeep("Opponent", {-50, 1.2, -50});
  car["active"] = false;
  TestApp t(physicsScene(json::array({flatGround(), layout("Opponent"), car})));
  t.frames(10);
  SceneObject& opponent = t.object("Opponent");
  EXPECT_EQ(opponent.position(), glm::vec3(-50, 1.2, -50)) << "nothing before the layout is active";

  t.object("Layout").setActive(true);
  EXPECT_EQ(opponent.position(), glm::vec3(20, 1.2, 40));
  EXPECT_NEAR(yawDegrees(opponent), 90.0f, 1e-3f);
  EXPECT_NEAR((opponent.rotation() * glm::vec3(0, 1, 0)).y, 1.0f, 1e-6f)
      << "the marker's tilt is dropped";

  opponent.setActive(true);
  t.frames(90);
  const glm::vec3 at = opponent.position();
  EXPECT_NEAR(at.x, 20.0f, 0.05f);
  EXPECT_NEAR(at.z, 40.0f, 0.05f);
  EXPECT_NEAR(at.y, 0.75f, 0.05f) << "settled on its wheels";
  EXPECT_LT(opponent.get<RigidBody>()->speed(), 0.05f);
}

TEST(VehicleSpawn, ADrivingCarIsTakenToTheSpotAndStopped) {
  TestApp t(physicsScene(json::array(
      {flatGround(), layout("Car"), jeep("Car", {-50, 1.2, -200}, {{"throttleInput", 1}})})));
  t.frames(4 * 60);
  ASSERT_GT(t.object("Car").get<RigidBody>()->speed(), 10.0f);
  t.object("Car").get<VehicleController>()->throttleInput = 0.0f;
  t.object("Layout").setActive(true);
  t.frames(1);
  EXPECT_LT(t.object("Car").get<RigidBody>()->speed(), 0.3f);
  EXPECT_EQ(t.object("Car").get<VehicleController>()->gear(), 1);
  t.frames(60);
  EXPECT_NEAR(t.object("Car").position().x, 20.0f, 0.05f);
  EXPECT_NEAR(t.object("Car").position().z, 40.0f, 0.05f);
}

}  // namespace
