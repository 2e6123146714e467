// What each wheel touches: the ground under it, where and how it slides, and what kind of
// ground it is.

#include "VehicleScenes.h"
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

}  // namespace
