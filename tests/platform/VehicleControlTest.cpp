// Who drives the car: nobody while it is switched off or may not be controlled, else a live
// VehicleDriver, else the player's controls, else whatever the inputs hold; the game's control
// overrides come after the controller's own steps and their inputs reach the wheels.

#include "VehicleScenes.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/HandlingProfile.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDriver.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

// Dereferences without a check, so the scene must contain an object "Car" with this component.
VehicleController& controller(TestApp& t) {
  return *t.object("Car").get<VehicleController>();
}

// Measures from the world origin in the horizontal plane, which is the distance from the start
// only for a car placed at x = z = 0. Height is left out so that settling on the springs does not
// count.
float distanceFromStart(TestApp& t) {
  const glm::vec3 p = t.object("Car").position();
  return glm::length(glm::vec2(p.x, p.z));
}

// One combination of the two switches. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct Gate {
  const char* name;
  bool switchedOn;
  bool canControl;
};

class VehicleIgnoresInput : public ::testing::TestWithParam<Gate> {};

// Full throttle set by the console and held on the keys: neither moves a car that does not
// accept control, and it keeps standing on a slope.
TEST_P(VehicleIgnoresInput, WhileItDoesNotAcceptControl) {
  // A 10 % grade. Heights are computed from the terrain's own z, which is 100 under the car: 0.1 *
  // 100 gives 10, and the offset of -10 brings the ground there to 0.
  json slope = terrain("Ground", 200.0f, 21, [](float, float z) { return 0.1f * z; }, 20.0f,
                       {-100, -10, -100});
  TestApp t(physicsScene(json::array({slope, jeep("Car", {0, 1.2, 0},
                                                  {{"switchedOn", GetParam().switchedOn},
                                                   {"canControl", GetParam().canControl},
                                                   {"playerInput", true}})})));
  // Lets the car drop onto its springs first; the later distance is compared with this settled
  // one.
  t.frames(60);
  const float settled = distanceFromStart(t);
  controller(t).throttleInput = 1.0f;
  t->input().setHeld(Key::Up, true);
  t.frames(180);
  EXPECT_NEAR(distanceFromStart(t), settled, 0.1f);
  EXPECT_LT(std::abs(controller(t).speed()), 0.1f);
  EXPECT_EQ(controller(t).throttleInput, 1.0f) << "inputs are left as they are";

  // Nothing else is changed: the key is still held, so the car pulls away as soon as both switches
  // are on.
  controller(t).switchedOn = controller(t).canControl = true;
  t.frames(120);
  EXPECT_GT(controller(t).speedKmh(), 20.0f) << "and obeyed once control is given";
}

INSTANTIATE_TEST_SUITE_P(Gates, VehicleIgnoresInput,
                         ::testing::Values(Gate{"SwitchedOff", false, true},
                                           Gate{"NoControl", true, false},
                                           Gate{"Neither", false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VehicleControl, SwitchedOffAtSpeedItComesToAStop) {
  TestApp t(physicsScene(
      json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"throttleInput", 1}})})));
  t.frames(5 * 60);
  ASSERT_GT(controller(t).speedKmh(), 50.0f);
  // The throttle input is not reset here, so the car has to stop in spite of it.
  controller(t).switchedOn = false;
  t.frames(4 * 60);
  EXPECT_LT(t.object("Car").get<RigidBody>()->speed(), 0.1f);
}

TEST(VehicleControl, PlayerKeysDriveAndSteeringRampsRatherThanJumps) {
  TestApp t(physicsScene(
      json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"playerInput", true}})})));
  VehicleController& car = controller(t);
  t->input().setHeld(Key::W, true);
  t.frames(120);
  EXPECT_EQ(car.throttleInput, 1.0f);
  EXPECT_GT(car.speedKmh(), 20.0f);

  t->input().setHeld(Key::Left, true);
  t.frames(1);
  // Together with the next check this brackets the first step of the ramp: steering has begun but
  // is far from the full -1.
  EXPECT_LT(car.steerInput, -0.01f);
  EXPECT_GT(car.steerInput, -0.2f);
  t.frames(30);
  EXPECT_EQ(car.steerInput, -1.0f);
  t->input().setHeld(Key::Left, false);
  // Steering also runs back by itself, and ends at exactly 0 without overshooting.
  t.frames(30);
  EXPECT_EQ(car.steerInput, 0.0f);

  t->input().setHeld(Key::W, false);
  t->input().setHeld(Key::Space, true);
  // Unlike steering, throttle and handbrake follow the keys within a single frame.
  t.frames(1);
  EXPECT_EQ(car.handbrakeInput, 1.0f);
  EXPECT_EQ(car.throttleInput, 0.0f);
}

TEST(VehicleControl, TheBrakeKeyStopsTheCarThenBacksItUp) {
  TestApp t(physicsScene(
      json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"playerInput", true}})})));
  VehicleController& car = controller(t);
  t->input().setHeld(Key::Up, true);
  t.frames(120);
  t->input().setHeld(Key::Up, false);
  t->input().setHeld(Key::Down, true);
  // Half a second of braking. Speed is signed along the car's forward direction, so a positive
  // value means it is still rolling ahead.
  t.frames(30);
  EXPECT_GT(car.speed(), 0.5f) << "braking first";
  // The same key stays held; once the car has stopped, it selects reverse.
  t.frames(240);
  EXPECT_EQ(car.gear(), -1);
  EXPECT_LT(car.speed(), -2.0f) << "then reversing";
}

TEST(VehicleControl, AGamepadOrTouchControlDrivesToo) {
  TestApp t(physicsScene(
      json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"playerInput", true}})})));
  AnalogInput& pad = t->input().analog();
  // Marks the analog source as in use; the values set below must then arrive in the controller
  // unchanged.
  pad.active = true;
  pad.throttle = 0.6f;
  pad.steer = 0.4f;
  t.frames(60);
  EXPECT_FLOAT_EQ(controller(t).throttleInput, 0.6f);
  EXPECT_FLOAT_EQ(controller(t).steerInput, 0.4f);
  EXPECT_GT(controller(t).speedKmh(), 5.0f);
}

// Steers hard right and counts its calls.
class RightTurner : public VehicleDriver {
 public:
  void drive(VehicleController& car) override {
    ++calls;
    car.throttleInput = 0.5f;
    car.steerInput = 1.0f;
  }
  int calls = 0;
};

TEST(VehicleControl, ALiveDriverOnTheCarTakesOverFromThePlayer) {
  json car = jeep("Car", kLongRunStart, {{"playerInput", true}});
  // Added to the same object as the controller, which is where a driver has to sit to be found.
  car["components"].push_back({{"type", "RightTurner"}});
  TestApp t(physicsScene(json::array({longFlatGround(), car}),
                         [](Registry& r) { r.add<RightTurner>("RightTurner"); }));
  // Pulls the opposite way from the driver, so the sign of the steering shows who is in charge.
  t->input().setHeld(Key::Left, true);
  t.frames(10);
  auto& driver = *t.object("Car").get<RightTurner>();
  // One call for each of the ten frames.
  EXPECT_EQ(driver.calls, 10);
  EXPECT_EQ(controller(t).steerInput, 1.0f);

  // A disabled driver no longer counts as live, and control passes back without any other change.
  driver.setEnabled(false);
  // The steering has to come back from +1 through 0 before the left key can show as a negative
  // value.
  t.frames(30);
  EXPECT_EQ(driver.calls, 10);
  EXPECT_LT(controller(t).steerInput, 0.0f) << "the player's keys again";
}

TEST(VehicleControl, AProfileOutOfRangeFallsBackToTheFirstWithAnErrorLine) {
  TestApp t(
      physicsScene(json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"profile", 9}})})));
  t.frames(1);
  // The field itself is rewritten, so later readers see a valid profile number.
  EXPECT_EQ(controller(t).profile, 1);
  bool logged = false;
  for (const LogLine& line : t->log().drain()) logged |= line.level == LogLevel::Error;
  EXPECT_TRUE(logged);
}

// Control overrides are the game's; an application is built here with one of its own.
struct OverrideLog {
  int calls = 0;
  int gearSeen = 0;
};

// A plain function with no object of its own, so it leaves its findings in a class-wide value
// reached through the car. The steering of -5 lies well outside the usual -1 to 1, to show that it
// is limited later on the way to the wheels.
void holdFullLockLeft(VehicleController& car) {
  OverrideLog& log = car.app().classWide<OverrideLog>();
  ++log.calls;
  log.gearSeen = car.gear();
  car.steerInput = -5.0f;
  car.throttleInput = 1.0f;
}

TEST(VehicleControl, OverridesRunAfterTheStepsAndWhatTheyLeaveReachesTheWheels) {
  // Declared before the application so that it is destroyed after it; the configuration points
  // into this directory.
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "scenes");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the application reads it.
  std::ofstream(dir.path() / "scenes" / "s.json") << testing_support::sceneDoc(
      "S", 0, json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"playerInput", true}})}));
  AppConfig config;
  config.dataDir = dir.path() / "data";
  config.assetsDir = dir.path();
  config.echoLog = false;
  // The second list holds the control overrides. No types are added, so the first stays empty.
  Application app(config, GameModule{{}, {holdFullLockLeft}});
  auto& car = *app.scene().findByPath("Car")->get<VehicleController>();
  for (int i = 0; i < 60; ++i) app.frame(1.0 / 60.0);
  const OverrideLog& log = app.classWide<OverrideLog>();
  EXPECT_EQ(log.calls, 60);
  EXPECT_EQ(log.gearSeen, car.gear()) << "the gearbox step ran before";
  EXPECT_GT(car.speedKmh(), 3.0f) << "the override's throttle drove, though no key is held";
  // Turning the wheel about y by an angle a moves its x axis to (cos a, 0, -sin a), so atan2(-z,
  // x) gives a back. Rolling about the axle does not move this axis and cannot disturb the
  // reading.
  const glm::vec3 axle =
      app.scene().findByPath("Car/Wheels/FrontLeft")->localRotation() * glm::vec3(1, 0, 0);
  EXPECT_NEAR(std::atan2(-axle.z, axle.x), handlingProfile(1).maxSteer, 0.02f)
      << "five times left, held at full lock";

  // Ten more frames must leave the count at 60.
  car.canControl = false;
  for (int i = 0; i < 10; ++i) app.frame(1.0 / 60.0);
  EXPECT_EQ(log.calls, 60) << "no overrides for a car that does not accept control";
}

}  // namespace
