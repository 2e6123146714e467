// Driving on terrain: acceleration and gears, top speeds by profile, turning, slopes, bumps,
// the finish drift's braking slide, turbo and damage, wheels and sounds.

#include "VehicleScenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/HandlingFigures.h"
#include "platform/vehicle/HandlingProfile.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

// The component pointer is dereferenced unchecked, so the object named must carry a
// VehicleController.
VehicleController& controller(TestApp& t, std::string_view car = "Car") {
  return *t.object(car).get<VehicleController>();
}

float heading(const SceneObject& o) {
  const glm::vec3 f = o.forward();
  // Facing +z gives 0 and facing +x gives pi/2. The result jumps between pi and -pi at due -z, so
  // subtracting two headings is valid as long as the car does not swing through that direction.
  return std::atan2(f.x, f.z);  // radians, towards +x positive
}

// Degrees between the object's up and the world's.
float tilt(const SceneObject& o) {
  const glm::vec3 up = o.rotation() * glm::vec3(0, 1, 0);
  // The y part of the rotated unit up vector is the cosine of the lean. Rounding can push it just
  // past 1, where acos gives NaN, hence the clamp.
  return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
}

// Frames until the car reaches `kmh`, or -1 within `limit` frames.
int framesTo(TestApp& t, float kmh, int limit) {
  // The step comes before the check, so the smallest result is 1. The app is left at the frame
  // where the speed was reached, and callers carry on from there.
  for (int f = 1; f <= limit; ++f) {
    t.frames(1);
    if (controller(t).speedKmh() >= kmh) return f;
  }
  return -1;
}

TEST(VehicleHandling, AcceleratesThroughTheGearsStraightAhead) {
  TestApp t(physicsScene(json::array({longFlatGround(), jeep("Car", kLongRunStart)})));
  // The jeep is placed at y = 1.2 and needs this second to drop onto its wheels before its height
  // and idle revs mean anything.
  t.frames(60);
  VehicleController& car = controller(t);
  EXPECT_NEAR(t.object("Car").position().y, 0.75f, 0.05f) << "standing on its wheels";
  EXPECT_EQ(car.gear(), 1);
  EXPECT_FLOAT_EQ(car.rpm(), Drivetrain::kIdleRpm);

  car.throttleInput = 1.0f;
  // The limit of 600 frames is 10 s, longer than the 8 s allowed below, so a slightly slow jeep
  // fails on its time and not as one that did not get there.
  const int to60 = framesTo(t, 60.0f, 600);
  ASSERT_GT(to60, 0);
  EXPECT_LT(to60, 8 * 60) << "0-60 km/h in under 8 s even for jeep 1";
  EXPECT_GE(car.gear(), 3);
  EXPECT_GT(car.rpm(), Drivetrain::kIdleRpm);
  EXPECT_LE(car.rpm(), Drivetrain::kRedlineRpm);
  const glm::vec3 at = t.object("Car").position();
  EXPECT_GT(at.z, -1150.0f + 30.0f) << "forward is +z";
  EXPECT_NEAR(at.x, 0.0f, 0.5f);
  // The controller's own speed has to agree with that of the physics body, both in m/s.
  EXPECT_NEAR(car.speed(), t.object("Car").get<RigidBody>()->speed(), 0.2f);
}

struct Top {
  int profile;
  float kmh;
};

class VehicleTopSpeed : public ::testing::TestWithParam<Top> {};

// Flat out on level ground for 40 s: each jeep settles on its own top speed.
TEST_P(VehicleTopSpeed, SettlesOnTheProfilesTopSpeed) {
  TestApp t(physicsScene(json::array(
      {longFlatGround(), jeep("Car", kLongRunStart, {{"profile", GetParam().profile}})})));
  controller(t).throttleInput = 1.0f;
  // At 150 km/h, about 41.7 m/s, 40 s covers at most 1670 m. The ground runs 2350 m from the start
  // at z = -1150 to its edge at 1200, so the fastest jeep stays on it.
  t.frames(40 * 60);
  // Four per cent is 3.6 km/h at 90 and 6 km/h at 150. Neighbouring jeeps are 15 km/h apart, so
  // their accepted bands do not overlap.
  EXPECT_NEAR(controller(t).speedKmh(), GetParam().kmh, 0.04f * GetParam().kmh);
  EXPECT_EQ(controller(t).gear(), 5);
}

INSTANTIATE_TEST_SUITE_P(Jeeps, VehicleTopSpeed,
                         ::testing::Values(Top{1, 90}, Top{2, 105}, Top{3, 120}, Top{4, 135},
                                           Top{5, 150}),
                         [](const auto& param) {
                           // The suffix becomes part of the test's name, such as Jeep3, and has to
                           // be unique and free of spaces or punctuation.
                           return "Jeep" + std::to_string(param.param.profile);
                         });

TEST(VehicleHandling, EachNextJeepPullsAwayFasterAndGripsBetter) {
  // A huge starting value lets the first jeep pass the comparison, having no predecessor.
  float previous = 1e9f;
  for (int p = 1; p <= kProfileCount; ++p) {
    TestApp t(physicsScene(
        json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"profile", p}})})));
    // The throttle is down from the first frame, so these times include the drop onto the wheels.
    // That is the same for the whole range and leaves the comparison fair.
    controller(t).throttleInput = 1.0f;
    const int to80 = framesTo(t, 80.0f, 20 * 60);
    ASSERT_GT(to80, 0) << "jeep " << p;
    EXPECT_LT(static_cast<float>(to80), previous) << "jeep " << p;
    previous = static_cast<float>(to80);
    if (p > 1) {
      EXPECT_GT(handlingProfile(p).grip, handlingProfile(p - 1).grip);
    }
  }
}

// The garage's figures are the jeeps' own: 0-60 km/h from standing on its wheels, and top speed
// with the boost on. Each jeep is quicker off the mark than the one before.
TEST(VehicleHandling, TheGaragesFiguresAreWhatEachJeepDoes) {
  float previous = 1e9f;
  for (int p = 1; p <= kProfileCount; ++p) {
    SCOPED_TRACE("jeep " + std::to_string(p));
    const HandlingFigures figures = handlingFigures(p);
    TestApp t(physicsScene(
        json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"profile", p}})})));
    t.frames(60);  // down on its wheels
    controller(t).throttleInput = 1.0f;
    // A timeout returns -1, which becomes a small negative time here and is stopped by the
    // assertion that follows.
    const float to60 = static_cast<float>(framesTo(t, 60.0f, 20 * 60)) / 60.0f;
    ASSERT_GT(to60, 0.0f);
    // The fixed 0.05 s leaves room for counting in whole frames of 1/60 s. For a figure of 6 s the
    // total allowance is 0.35 s.
    EXPECT_NEAR(to60, figures.secondsTo60, 0.05f * figures.secondsTo60 + 0.05f);
    EXPECT_LT(to60, previous);
    previous = to60;
    // The boost goes on after the 0-60 run is timed, because that figure is checked without it
    // while the top speed is checked with it.
    controller(t).turbo = true;
    t.frames(40 * 60);
    EXPECT_NEAR(controller(t).speedKmh(), figures.topSpeedKmh * handlingProfile(p).boostTopSpeed,
                0.04f * figures.topSpeedKmh);
  }
}

TEST(VehicleHandling, SteersLeftAndRightWithoutLeaningOverInAGentleTurn) {
  for (const float steer : {-0.3f, 0.3f}) {
    TestApp t(physicsScene(
        json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"profile", 5}})})));
    VehicleController& car = controller(t);
    car.throttleInput = 1.0f;
    t.frames(15 * 60);  // near top speed
    ASSERT_GT(car.speedKmh(), 130.0f);
    car.steerInput = steer;
    float worstTilt = 0.0f;
    for (int f = 0; f < 3 * 60; ++f) {
      t.frames(1);
      // The lean is sampled after each frame, so a brief lurch counts even if the car has levelled
      // out by the end.
      worstTilt = std::max(worstTilt, tilt(t.object("Car")));
    }
    // The car starts facing +z, heading 0, so this is the whole turn. Multiplying by -steer makes
    // the product positive for a correct turn either way: with steer -0.3, a heading above 0.3 rad
    // (17 degrees) passes the 0.09 limit.
    const float turned = heading(t.object("Car"));
    // Left is negative on the input and turns towards +x.
    EXPECT_GT(turned * -steer, 0.3f * 0.3f) << "steer " << steer;
    EXPECT_LT(worstTilt, 8.0f);
    EXPECT_GT(car.speedKmh(), 100.0f);
  }
}

TEST(VehicleHandling, ClimbsAModerateSlope) {
  // A 20 % grade rising to the north.
  json hill = terrain("Ground", 600.0f, 31, [](float, float z) { return 0.2f * z; }, 120.0f,
                      {-300, 0, -300});
  // At z = -250 the car is 50 m from the terrain's corner, where the ground is 0.2 * 50 = 10 m
  // high, so 11.5 starts it just above the slope.
  TestApp t(physicsScene(json::array({hill, jeep("Car", {0, 11.5, -250})})));
  t.frames(60);
  const float startY = t.object("Car").position().y;
  controller(t).throttleInput = 1.0f;
  t.frames(10 * 60);
  // On a 20 % grade, 15 m of height takes 75 m of travel up the hill.
  EXPECT_GT(t.object("Car").position().y - startY, 15.0f);
  EXPECT_GT(controller(t).speedKmh(), 30.0f);
}

// Rolling hills a metre and a half high with a washboard of bumps on them.
TEST(VehicleHandling, StaysUprightAndKeepsGoingOverBumpsAtSpeed) {
  auto ground = [](float x, float z) {
    const float hills = 1.5f * (1.0f + std::sin(x / 20.0f) * std::sin(z / 20.0f));
    // The bumps peak at 0.15 * 2 * 2 * 0.5 = 0.3 m and the hills at 3 m. The sum of 3.3 m stays
    // under the terrain's maximum of 3.5, so the stored heights stay within 0 to 1.
    const float bumps = 0.15f * (1.0f + std::sin(z * 1.05f)) * (1.0f + std::sin(x * 0.8f)) * 0.5f;
    return hills + bumps;
  };
  for (const int profile : {1, 5}) {
    TestApp t(
        physicsScene(json::array({terrain("Ground", 600.0f, 301, ground, 3.5f, {-300, 0, -300}),
                                  jeep("Car", {0, 5, -280}, {{"profile", profile}})})));
    controller(t).throttleInput = 1.0f;
    float worstTilt = 0.0f;
    for (int f = 0; f < 15 * 60; ++f) {
      t.frames(1);
      worstTilt = std::max(worstTilt, tilt(t.object("Car")));
    }
    EXPECT_LT(worstTilt, 30.0f) << "jeep " << profile;
    // The profile's topSpeed is in m/s, so 3.6 converts it for comparison with speedKmh().
    EXPECT_GT(controller(t).speedKmh(), 0.6f * handlingProfile(profile).topSpeed * 3.6f)
        << "jeep " << profile;
  }
}

// What the finish drift does every frame: handbrake on, steering far past full lock, brake on.
TEST(VehicleHandling, TheFinishDriftSlidesTheCarToAStop) {
  TestApp t(physicsScene(
      json::array({longFlatGround(), withSounds(jeep("Car", kLongRunStart, {{"profile", 3}}))})));
  VehicleController& car = controller(t);
  car.throttleInput = 1.0f;
  ASSERT_GT(framesTo(t, 55.0f, 600), 0);
  const float startHeading = heading(t.object("Car"));
  car.throttleInput = 0.0f;
  bool drifted = false;
  bool squealed = false;
  for (int f = 0; f < 2 * 60; ++f) {
    // These are set again before each step, as the game would do it, and must precede t.frames(1)
    // to act in that frame.
    car.driftingNow = true;
    car.driftVariablesStep();
    car.handbrakeInput = 1.0f;
    car.steerInput = 5.0f;
    car.brakingStep();
    car.brakeInput = 1.0f;
    t.frames(1);
    // Both flags are read after the frame has run and accumulate, so one frame of drifting and one
    // of squealing are enough.
    drifted |= car.driftingNow;
    squealed |= t.object("Car/Tyres").get<AudioSource>()->playing();
  }
  // From 55 km/h, about 15.3 m/s, stopping within these 2 s takes an average deceleration of at
  // least 7.4 m/s².
  EXPECT_LT(t.object("Car").get<RigidBody>()->speed(), 0.5f);
  EXPECT_GT(std::abs(heading(t.object("Car")) - startHeading), 0.8f)
      << "slid round, not braked in line";
  EXPECT_TRUE(drifted);
  EXPECT_TRUE(squealed);
  EXPECT_LT(tilt(t.object("Car")), 10.0f);
  EXPECT_GT(car.gear(), 0) << "the held brake did not select reverse under the handbrake";

  // Steering five times full lock reaches the wheels as full lock.
  const glm::vec3 axle = t.object("Car/Wheels/FrontLeft").localRotation() * glm::vec3(1, 0, 0);
  // A yaw about y carries the axle's +x end to (cos, 0, -sin), so atan2(-z, x) recovers the
  // steering angle. Rolling turns the wheel about this same axle and does not disturb the result.
  const float yaw = std::abs(std::atan2(-axle.z, axle.x));
  EXPECT_LE(yaw, handlingProfile(3).maxSteer + 1e-3f);
  EXPECT_GT(yaw, handlingProfile(3).maxSteer * 0.9f);
}

// rad/s over the next tenth of a second.
float yawRate(TestApp& t) {
  const float before = heading(t.object("Car"));
  // This advances the simulation by 6 frames, so calling it moves the car on. Six frames are a
  // tenth of a second, hence the factor of 10.
  t.frames(6);
  return (heading(t.object("Car")) - before) * 10.0f;
}

// A handbrake turn at 60 km/h slides the car round without spinning it out, and counter-steer
// with the handbrake let go (or the brake) catches the slide.
TEST(VehicleHandling, AHandbrakeTurnSlidesRoundAndCounterSteerCatchesIt) {
  for (const bool braking : {false, true}) {
    TestApp t(physicsScene(json::array({longFlatGround(), jeep("Car", kLongRunStart)})));
    VehicleController& car = controller(t);
    car.throttleInput = 1.0f;
    ASSERT_GT(framesTo(t, 60.0f, 600), 0);
    const float before = heading(t.object("Car"));
    car.throttleInput = 0.0f;
    car.handbrakeInput = 1.0f;
    car.steerInput = -1.0f;
    t.frames(60);
    // Steering left raises the heading, so a slide in the right direction comes out positive.
    const float turned = glm::degrees(heading(t.object("Car")) - before);
    EXPECT_GT(turned, 20.0f);
    EXPECT_LT(turned, 60.0f);
    EXPECT_GE(t.object("Car").get<RigidBody>()->speed() * 3.6f, 30.0f);
    EXPECT_TRUE(car.driftingNow);

    car.handbrakeInput = 0.0f;
    // The braking run straightens the wheels and brakes with no throttle; the other steers right,
    // against the left-hand slide, on half throttle.
    car.steerInput = braking ? 0.0f : 0.5f;
    car.throttleInput = braking ? 0.0f : 0.5f;
    car.brakeInput = braking ? 0.6f : 0.0f;
    t.frames(90);
    // Measured from the same starting heading as `turned`, and taken before yawRate() runs the car
    // on further.
    const float after = glm::degrees(heading(t.object("Car")) - before);
    EXPECT_FALSE(car.driftingNow) << (braking ? "braking" : "counter-steering");
    if (braking) {
      EXPECT_LT(std::abs(yawRate(t)), 0.1f) << "settled";
      EXPECT_LT(after, turned + 35.0f) << "no spin-out";
    } else {
      EXPECT_LT(after, turned) << "steered back the other way";
      // Negative means the heading is now moving towards -x, the side the counter-steer points to.
      EXPECT_LT(yawRate(t), -0.2f);
    }
  }
}

TEST(VehicleHandling, TurboAddsALittleTopSpeed) {
  float top[2] = {0, 0};
  for (const bool turbo : {false, true}) {
    TestApp t(physicsScene(
        json::array({longFlatGround(), jeep("Car", kLongRunStart, {{"turbo", turbo}})})));
    controller(t).throttleInput = 1.0f;
    t.frames(40 * 60);
    // The bool serves as the index: 0 holds the run without turbo, 1 the run with it.
    top[turbo] = controller(t).speedKmh();
  }
  // With 90 km/h unboosted, the boosted speed would have to lie between 93.6 and 100.8.
  EXPECT_GT(top[1], top[0] * 1.04f);
  EXPECT_LT(top[1], top[0] * 1.12f);
}

TEST(VehicleHandling, AHardCrashDamagesTheCar) {
  json wall = {{"name", "Wall"},
               {"position", {0, 2, -1000}},
               {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {40, 4, 2}}}}}}}};
  TestApp t(physicsScene(
      json::array({longFlatGround(), wall, jeep("Car", kLongRunStart, {{"profile", 5}})})));
  VehicleController& car = controller(t);
  car.throttleInput = 1.0f;
  t.frames(60);
  // The wall's near face is at z = -1001, some 147 m ahead of the bumper, so after one second the
  // car has not reached it. Exactly zero also means that the drop onto the wheels counts for
  // nothing.
  EXPECT_EQ(car.damage(), 0.0f) << "driving is no impact";
  t.frames(10 * 60);
  EXPECT_GT(car.damage(), 0.0f);
  EXPECT_LE(car.damage(), 1.0f);
}

TEST(VehicleHandling, WheelsSpinWithTheRoadAndTheFrontOnesSteer) {
  TestApp t(physicsScene(json::array({longFlatGround(), jeep("Car", kLongRunStart)})));
  VehicleController& car = controller(t);
  car.throttleInput = 1.0f;
  car.steerInput = -1.0f;
  t.frames(30);
  const glm::quat front = t.object("Car/Wheels/FrontLeft").localRotation();
  const glm::quat rear = t.object("Car/Wheels/RearRight").localRotation();
  const glm::vec3 frontAxle = front * glm::vec3(1, 0, 0);
  // A left turn is a positive yaw about y, which moves the +x end towards -z.
  EXPECT_LT(frontAxle.z, -0.1f) << "steered left: the axle's +x end swings back";
  EXPECT_NEAR((rear * glm::vec3(1, 0, 0)).z, 0.0f, 1e-4f) << "rear wheels do not steer";
  // The check above shows the rear axle unsteered, so the angle left in its rotation is rolling.
  EXPECT_GT(std::abs(glm::angle(rear)), 0.1f) << "but they turn";

  // Switched off and on again mid-turn, the wheels still come back to straight.
  car.setEnabled(false);
  car.setEnabled(true);
  car.steerInput = 0.0f;
  t.frames(10);
  EXPECT_NEAR((t.object("Car/Wheels/FrontLeft").localRotation() * glm::vec3(1, 0, 0)).z, 0.0f,
              1e-4f);
}

TEST(VehicleHandling, EnginePitchFollowsTheRevs) {
  TestApp t(physicsScene(json::array({longFlatGround(), withSounds(jeep("Car", kLongRunStart))})));
  // The reference stays on the live source, so engine.pitch below reads its current value, while
  // `idle` keeps a copy from before the throttle opens.
  const AudioSource& engine = *t.object("Car/Engine").get<AudioSource>();
  t.frames(30);
  const float idle = engine.pitch;
  controller(t).throttleInput = 1.0f;
  t.frames(90);
  EXPECT_GT(engine.pitch, idle + 0.3f);
  EXPECT_FALSE(t.object("Car/Tyres").get<AudioSource>()->playing()) << "no squeal driving straight";
}

}  // namespace
