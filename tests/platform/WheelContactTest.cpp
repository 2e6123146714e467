// What each wheel touches: the ground under it, where and how it slides, and what kind of
// ground it is.

#include "VehicleScenes.h"
#include "platform/scenefile/SceneError.h"
#include "platform/vehicle/SurfaceMap.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

VehicleController& controller(TestApp& t) {
  return *t.object("Car").get<VehicleController>();
}

TEST(WheelContact, EachWheelReportsTheGroundUnderIt) {
  TestApp t(physicsScene(json::array({flatGround(), jeep("Car", {0, 1.2, 0})})));
  const VehicleController& car = controller(t);
  EXPECT_FALSE(car.wheelContact(0).onGround) << "nothing before the first step";
  t.frames(60);
  for (int i = 0; i < VehicleController::kWheelCount; ++i) {
    const WheelContact& c = car.wheelContact(i);
    ASSERT_TRUE(c.onGround) << "wheel " << i;
    EXPECT_NEAR(c.point.y, 0.0f, 0.02f);
    EXPECT_NEAR(c.point.x, i % 2 == 0 ? -0.95f : 0.95f, 0.05f) << "left wheels at -x";
    EXPECT_NEAR(c.point.z, i < 2 ? 1.35f : -1.35f, 0.05f) << "front wheels at +z";
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(c.surface, SurfaceKind::Road) << "no surface map: all road";
    EXPECT_LT(c.slip, 0.05f) << "standing still";
  }
  for (const int outside : {-1, 4, 1000}) EXPECT_FALSE(car.wheelContact(outside).onGround);
  controller(t).setEnabled(false);
  EXPECT_FALSE(car.wheelContact(0).onGround) << "a disabled controller reports no contact";
}

TEST(WheelContact, AWheelInTheAirTouchesNothing) {
  TestApp t(physicsScene(json::array({flatGround(), jeep("Car", {0, 30, 0})})));
  t.frames(20);
  for (int i = 0; i < VehicleController::kWheelCount; ++i)
    EXPECT_FALSE(controller(t).wheelContact(i).onGround) << "wheel " << i;
}

// The locked rear wheels slide along the ground and the rear swings out; the fronts roll on.
TEST(WheelContact, LockedRearWheelsSlideWhileTheFrontOnesRoll) {
  TestApp t(physicsScene(json::array({longFlatGround(), jeep("Car", kLongRunStart)})));
  VehicleController& car = controller(t);
  car.throttleInput = 1.0f;
  t.frames(6 * 60);
  EXPECT_LT(car.wheelContact(2).slip, 0.5f) << "driving straight";
  car.throttleInput = 0.0f;
  car.handbrakeInput = 1.0f;
  t.frames(10);
  for (const int rear : {2, 3}) EXPECT_GT(car.wheelContact(rear).slip, 5.0f) << rear;
  for (const int front : {0, 1}) EXPECT_LT(car.wheelContact(front).slip, 2.0f) << front;
}

// A straight road 6 m wide along z through x = 0, with a mud patch on it at z = 100 and the map's
// own ground elsewhere.
json roadWithMud(const std::string& ground = "grass") {
  json nodes = json::array({{{"position", {0, 0, -280}}}, {{"position", {0, 0, 280}}}});
  return {{"name", "Road"},
          {"components",
           {{{"type", "PathMesh"},
             {"fields",
              {{"parentTerrain", "Ground"},
               {"nodes", nodes},
               {"defaultWidth", 6},
               {"autoBuild", true}}}},
            {{"type", "SurfaceMap"},
             {"fields",
              {{"road", "Road"},
               {"ground", ground},
               {"patches", {{{"centre", {0, 0, 100}}, {"radius", 5}, {"kind", "mud"}}}}}}}}}};
}

struct Spot {
  const char* where;
  json at;
  std::string ground;
  std::array<SurfaceKind, 4> wheels;  // front left, front right, rear left, rear right
};

class WheelSurface : public ::testing::TestWithParam<Spot> {};

TEST_P(WheelSurface, IsLookedUpWhereTheWheelTouches) {
  const Spot& spot = GetParam();
  TestApp t(
      physicsScene(json::array({flatGround(), roadWithMud(spot.ground), jeep("Car", spot.at)})));
  t.frames(30);
  for (int i = 0; i < VehicleController::kWheelCount; ++i)
    EXPECT_EQ(controller(t).wheelContact(i).surface, spot.wheels[static_cast<size_t>(i)])
        << spot.where << ", wheel " << i;
}

constexpr auto kRoad = SurfaceKind::Road, kGrass = SurfaceKind::Grass, kMud = SurfaceKind::Mud,
               kSand = SurfaceKind::Sand;

INSTANTIATE_TEST_SUITE_P(
    Spots, WheelSurface,
    ::testing::Values(
        Spot{"on the road", {0, 1.2, 0}, "grass", {kRoad, kRoad, kRoad, kRoad}},
        Spot{"off the road", {20, 1.2, 0}, "grass", {kGrass, kGrass, kGrass, kGrass}},
        Spot{"off the road on a sandy map", {20, 1.2, 0}, "sand", {kSand, kSand, kSand, kSand}},
        // Wheels at x = 2.05 and 3.95, the road's edge at x = 3.
        Spot{"astride the edge", {3, 1.2, 0}, "grass", {kRoad, kGrass, kRoad, kGrass}},
        Spot{"in mud on the road", {0, 1.2, 100}, "grass", {kMud, kMud, kMud, kMud}},
        // Rear wheels at z = 103.65, in the patch; front ones at 106.35, out of it.
        Spot{"leaving the mud", {0, 1.2, 105}, "grass", {kRoad, kRoad, kMud, kMud}},
        Spot{"past the road's end", {0, 1.2, 290}, "grass", {kGrass, kGrass, kGrass, kGrass}}),
    [](const auto& param) {
      std::string name = param.param.where;
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

TEST(WheelSurface, AnUnknownKindReadsAsGrass) {
  json road = roadWithMud();
  road["components"][1]["fields"]["patches"][0]["kind"] = 9;
  EXPECT_THROW(TestApp(physicsScene(json::array({flatGround(), road, jeep("Car", {0, 1.2, 100})}))),
               SceneLoadFailed)
      << "a scene file cannot name one";
  TestApp t(physicsScene(json::array({flatGround(), roadWithMud(), jeep("Car", {0, 1.2, 100})})));
  t.object("Road").get<SurfaceMap>()->patches[0].kind = static_cast<SurfaceKind>(9);
  t.frames(30);
  EXPECT_EQ(controller(t).wheelContact(0).surface, SurfaceKind::Grass);
}

// Soft ground holds the car back: off the road it is slower, and in the mud slower still.
TEST(WheelSurface, TheSameJeepIsSlowerOnGrassAndSlowerStillInMud) {
  float top[3] = {};
  const std::array<json, 3> starts = {json{0, 1.2, -270}, json{20, 1.2, -270}, json{0, 1.2, -270}};
  for (size_t k = 0; k < 3; ++k) {
    json road = roadWithMud();
    json& patch = road["components"][1]["fields"]["patches"][0];
    patch["radius"] = k == 2 ? 400 : 0;  // the whole road is mud, or none of it
    TestApp t(physicsScene(json::array({flatGround(), road, jeep("Car", starts[k])})));
    controller(t).throttleInput = 1.0f;
    t.frames(20 * 60);
    top[k] = controller(t).speedKmh();
  }
  EXPECT_NEAR(top[0], 90.0f, 4.0f) << "road";
  EXPECT_LT(top[1], 0.8f * top[0]) << "grass";
  EXPECT_LT(top[2], 0.8f * top[1]) << "mud";
  EXPECT_GT(top[2], 20.0f);
}

}  // namespace
