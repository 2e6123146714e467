// Spawn points put a car on their spot, upright and at rest, when they become active; parking
// spots keep a car there out of sight and asleep for as long as they are active.

#include "VehicleScenes.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <functional>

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

// A computer-driven jeep with a visible body, inactive as the game scene has its opponents.
json parkedOpponent() {
  json car = jeep("Opponent", {-50, 1.2, -50});
  car["active"] = false;
  car["components"].push_back({{"type", "WaypointDriver"}});
  car["children"].push_back(
      {{"name", "Body"},
       {"components", json::array({{{"type", "MeshFilter"}}, {{"type", "MeshRenderer"}}})}});
  return car;
}

// A layout with a parking spot for the opponent, out over the edge of the ground.
json parking(const std::string& name, float x) {
  return {{"name", name},
          {"active", false},
          {"children",
           {{{"name", "Park"},
             {"position", {x, 1.2, 40}},
             {"components", {{{"type", "ParkingSpot"}, {"fields", {{"car", "Opponent"}}}}}}}}}};
}

void everyComponent(const SceneObject& o, const std::function<void(const Component&)>& visit) {
  for (const auto& c : o.components()) visit(*c);
  for (const auto& child : o.children()) everyComponent(*child, visit);
}

int liveComponents(const SceneObject& car) {
  int live = 0;
  everyComponent(car, [&](const Component& c) { live += c.live() ? 1 : 0; });
  return live;
}

TEST(ParkingSpot, AParkedCarWaitsThereOutOfSightAsleepAndActive) {
  TestApp t(physicsScene(json::array({flatGround(), parking("Layout", 400), parkedOpponent()})));
  SceneObject& opponent = t.object("Opponent");
  t.object("Layout").setActive(true);
  opponent.setActive(true);  // as the race set-up brings the opponents in
  t.frames(120);
  EXPECT_TRUE(opponent.activeInHierarchy()) << "the game still sees it switched on";
  EXPECT_EQ(opponent.position(), glm::vec3(400, 1.2, 40)) << "on the spot, and not falling";
  EXPECT_EQ(liveComponents(opponent), 0) << "no body, driver, controller or mesh at work";

  t.object("Layout").setActive(false);
  EXPECT_EQ(liveComponents(opponent), 6) << "body, box, controller, driver and the body's mesh";
  t.frames(30);
  EXPECT_LT(opponent.position().y, 0.0f) << "awake again, off the edge it falls";
}

// Two layouts open at once (two level buttons pressed in turn) both hold the car: it wakes only
// when the last of them goes, whichever that is, and then waits at the one left.
TEST(ParkingSpot, TheCarWakesOnlyWhenNoSpotHoldsItAnyMore) {
  for (const bool firstGoesFirst : {true, false}) {
    SCOPED_TRACE(firstGoesFirst ? "first spot goes first" : "second spot goes first");
    TestApp t(physicsScene(json::array(
        {flatGround(), parking("First", 400), parking("Second", 420), parkedOpponent()})));
    SceneObject& opponent = t.object("Opponent");
    t.object("First").setActive(true);
    t.object("Second").setActive(true);
    opponent.setActive(true);
    t.frames(10);
    t.object(firstGoesFirst ? "First" : "Second").setActive(false);
    t.frames(60);
    EXPECT_EQ(liveComponents(opponent), 0);
    EXPECT_EQ(opponent.position().x, firstGoesFirst ? 420.0f : 400.0f);
    EXPECT_EQ(opponent.position().y, 1.2f);
    t.object(firstGoesFirst ? "Second" : "First").setActive(false);
    EXPECT_EQ(liveComponents(opponent), 6);
  }
}

}  // namespace
