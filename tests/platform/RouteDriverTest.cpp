// Computer drivers on a route: they take the bends and reach the end, keep to the route's pace,
// hold still without a route, back out of a dead end, and follow the scene's first live route
// as routes come and go.

#include "VehicleScenes.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointDriver.h"
#include "platform/vehicle/WaypointRoute.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::json;
using testing_support::sceneDoc;
using testing_support::TestApp;
using testing_support::TestAppOptions;

// A route that runs north, bends right through a quarter circle of 40 m and runs east.
json bendRoute(float pace) {
  json points = json::array();
  for (int i = 0; i <= 10; ++i)
    points.push_back({0.0f, 0.0f, -100.0f + 10.0f * static_cast<float>(i)});
  for (int i = 1; i <= 9; ++i) {
    const float a = glm::radians(10.0f * static_cast<float>(i));
    points.push_back({40.0f - 40.0f * std::cos(a), 0.0f, 40.0f * std::sin(a)});
  }
  for (int i = 0; i <= 8; ++i)
    points.push_back({40.0f + 10.0f * static_cast<float>(i), 0.0f, 40.0f});
  return {{"name", "Route"},
          {"components",
           {{{"type", "WaypointRoute"}, {"fields", {{"points", points}, {"pace", pace}}}}}}};
}

TestAppOptions course(json car, json extra = json::array()) {
  json objects = json::array({vehicle_scenes::flatGround(), std::move(car)});
  for (auto& o : extra) objects.push_back(o);
  TestAppOptions o;
  o.physics = true;
  o.scenes = {sceneDoc("Course", 0, objects)};
  return o;
}

json driver(const std::string& type) {
  json car = vehicle_scenes::jeep("Car", {0, 1.2, -100});
  car["components"].push_back({{"type", type}});
  return car;
}

glm::vec3 flat(glm::vec3 v) {
  return {v.x, 0.0f, v.z};
}

TEST(RouteDrivers, TheAutopilotTakesTheBendAndStopsAtTheEnd) {
  TestApp t(course(driver("Autopilot"), json::array({bendRoute(1.0f)})));
  SceneObject& car = t.object("Car");
  float fastest = 0.0f;
  float furthestOff = 0.0f;
  for (int i = 0; i < 60 * 30; ++i) {
    t.frames(1);
    const glm::vec3 p = flat(car.position());
    fastest = std::max(fastest, car.get<VehicleController>()->speed());
    // Distance from the route's line: the straight, the arc around (40, 0), or the last straight.
    float off = p.z < 0.0f    ? std::abs(p.x)
                : p.x > 40.0f ? std::abs(p.z - 40.0f)
                              : std::abs(glm::length(p - glm::vec3(40, 0, 0)) - 40.0f);
    furthestOff = std::max(furthestOff, off);
  }
  EXPECT_GT(fastest, 15.0f) << "it goes fast on the straight";
  EXPECT_LT(furthestOff, 4.0f) << "and keeps to the road through the bend";
  EXPECT_NEAR(car.position().x, 120.0f, 6.0f);
  EXPECT_NEAR(car.position().z, 40.0f, 4.0f);
  EXPECT_LT(std::abs(car.get<VehicleController>()->speed()), 0.5f) << "it stops at the end";
}

TEST(RouteDrivers, OpponentsKeepToTheRoutesPace) {
  TestApp slow(course(driver("WaypointDriver"), json::array({bendRoute(0.4f)})));
  TestApp quick(course(driver("WaypointDriver"), json::array({bendRoute(0.9f)})));
  slow.frames(60 * 12);
  quick.frames(60 * 12);
  const float slowGone = slow.object("Car").get<WaypointDriver>()->progress();
  const float quickGone = quick.object("Car").get<WaypointDriver>()->progress();
  EXPECT_GT(quickGone, slowGone * 1.25f);
  EXPECT_LT(slow.object("Car").get<VehicleController>()->speed(),
            0.4f * WaypointDriver::kTopCruise + 1.5f);
}

TEST(RouteDrivers, WithoutARouteTheyHoldStill) {
  TestApp t(course(driver("WaypointDriver")));
  t.frames(60 * 3);
  EXPECT_LT(glm::length(flat(t.object("Car").position()) - glm::vec3(0, 0, -100)), 0.5f);
  EXPECT_EQ(t.object("Car").get<VehicleController>()->brakeInput, 1.0f);
}

TEST(RouteDrivers, AStuckCarBacksOutAndTriesAgain) {
  // A wall across the route just ahead of the car.
  const json wall = {
      {"name", "Wall"},
      {"position", {0, 2, -92}},
      {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {30, 4, 1}}}}}}}};
  TestApp t(course(driver("Autopilot"), json::array({bendRoute(1.0f), wall})));
  float mostBackward = 0.0f;
  for (int i = 0; i < 60 * 8; ++i) {
    t.frames(1);
    mostBackward = std::min(mostBackward, t.object("Car").get<VehicleController>()->speed());
  }
  EXPECT_LT(mostBackward, -1.0f) << "it reversed away from the wall";
}

TEST(RouteDrivers, EngagingTheAutopilotFindsThePlayersCar) {
  json car = vehicle_scenes::jeep("Car", {0, 1.2, -100});
  car["tag"] = "Player";
  TestApp t(course(car, json::array({bendRoute(1.0f)})));
  ASSERT_TRUE(Autopilot::engage(t.scene(), true));
  t.frames(60 * 3);
  EXPECT_GT(t.object("Car").get<VehicleController>()->speed(), 5.0f);
  ASSERT_TRUE(Autopilot::engage(t.scene(), false));
  EXPECT_FALSE(t.object("Car").get<Autopilot>()->enabled());
  EXPECT_FALSE(Autopilot::engage(t.scene(), true, "Nobody"));
}

// A straight route along z = 0 from x = `from` to x = `to`.
json straightRoute(const std::string& name, float from, float to) {
  json points = json::array();
  for (int i = 0; i <= 10; ++i)
    points.push_back({from + (to - from) * static_cast<float>(i) / 10.0f, 0.0f, 0.0f});
  return {{"name", name},
          {"components", {{{"type", "WaypointRoute"}, {"fields", {{"points", points}}}}}}};
}

// Without physics nothing moves, so the driver's progress says which route it is on: the car
// stands at x = 30, which is 70 m along "Back" (run from x = 100 down) and 30 m along "Ahead".
TEST(RouteDrivers, TheyFollowTheFirstLiveRouteAsRoutesComeAndGo) {
  json car = {{"name", "Car"},
              {"position", {30, 0, 1}},
              {"components",
               {{{"type", "VehicleController"}, {"fields", {{"switchedOn", true}}}},
                {{"type", "WaypointDriver"}}}}};
  TestAppOptions options;
  options.scenes = {
      sceneDoc("Routes", 0,
               json::array({straightRoute("Back", 100, 0), straightRoute("Ahead", 0, 100), car}))};
  TestApp t(options);
  const auto progress = [&] {
    t.frames(1);
    return t.object("Car").get<WaypointDriver>()->progress();
  };
  EXPECT_NEAR(progress(), 70.0f, 1e-3f) << "the first route in scene order";
  t.object("Back").setActive(false);
  EXPECT_NEAR(progress(), 30.0f, 1e-3f) << "the first one switched off";
  t.object("Back").setActive(true);
  EXPECT_NEAR(progress(), 70.0f, 1e-3f) << "and on again";
  t.scene().remove(t.object("Back"));
  EXPECT_NEAR(progress(), 30.0f, 1e-3f) << "the first one removed";

  t.scene().remove(t.object("Ahead"));
  t.frames(1);
  EXPECT_EQ(t.object("Car").get<VehicleController>()->brakeInput, 1.0f) << "no route: it waits";
  EXPECT_EQ(t.object("Car").get<VehicleController>()->handbrakeInput, 1.0f);

  SceneObject& added = t.scene().createObject("Added");
  added.add<WaypointRoute>().points = {{50, 0, 0}, {-50, 0, 0}};
  EXPECT_NEAR(progress(), 20.0f, 1e-3f) << "a route made while the game runs";

  std::string error;
  ASSERT_TRUE(t->loadNow("Routes", error)) << error;
  EXPECT_NEAR(progress(), 70.0f, 1e-3f) << "the scene loaded again";
}

}  // namespace
