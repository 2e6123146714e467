// Rigid bodies in the scene runtime: falling and resting on terrain and static boxes, the
// kinematic switch, game moves (teleports), bad field values, and running without physics.

#include "VehicleScenes.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

// Builds small scenes from JSON, runs them for a number of frames and compares where the bodies
// end up with heights worked out from the shapes. Each test starts its own TestApp, so no body or
// world carries over to the next. Where a test changes an object or a field, it runs more frames
// before judging the effect on the motion. bodyOf looks the body up by name on each call and needs
// the named object to carry a RigidBody.
RigidBody& bodyOf(TestApp& t, std::string_view name) {
  return *t.object(name).get<RigidBody>();
}

TEST(PhysicsBody, FallsOntoTheTerrainAndComesToRest) {
  TestApp t(physicsScene(json::array({flatGround(), ball("Ball", {3, 6, -2})})));
  t.frames(30);
  EXPECT_LT(t.object("Ball").position().y, 5.0f);
  EXPECT_LT(bodyOf(t, "Ball").velocity().y, -2.0f) << "falling, a quarter second in";

  t.frames(150);
  // Rest is judged by height, by the lack of sideways drift from the start at x 3, z -2, and by
  // speed. The 60 frames after that show that the height does not creep.
  const glm::vec3 rest = t.object("Ball").position();
  EXPECT_NEAR(rest.y, 0.5f, 0.02f) << "the ball's radius above the ground";
  EXPECT_NEAR(rest.x, 3.0f, 0.01f);
  EXPECT_NEAR(rest.z, -2.0f, 0.01f);
  EXPECT_LT(bodyOf(t, "Ball").speed(), 0.05f);
  t.frames(60);
  EXPECT_NEAR(t.object("Ball").position().y, rest.y, 1e-3f) << "stays at rest";
}

TEST(PhysicsBody, RestsOnAStaticBoxScaledByItsObject) {
  // As the garage floor is built: a unit box collider on an object scaled to 60 x 1 x 80.
  json floor = {{"name", "Floor"},
                {"position", {0, -0.5, 20}},
                {"scale", {60, 1, 80}},
                {"components", {{{"type", "BoxCollider"}}}}};
  // The floor's top is at -0.5 + 0.5 = 0, and it reaches 30 m to each side in x and from z = -20
  // to 60. x = 25, z = 50 is over it, x = 35 is not, and no terrain lies below to stop that ball.
  // An unscaled unit box would miss both.
  TestApp t(
      physicsScene(json::array({floor, ball("Ball", {25, 4, 50}), ball("Off", {35, 4, 50})})));
  t.frames(180);
  EXPECT_NEAR(t.object("Ball").position().y, 0.5f, 0.02f) << "inside the scaled floor's extent";
  EXPECT_LT(t.object("Off").position().y, -5.0f) << "beyond its 30 m half width";
}

// A collider on a child shapes the body above it, offset as the child is; it is no static
// collider left behind for the body to hit.
TEST(PhysicsBody, CollidersBelowABodyShapeIt) {
  json body = {
      {"name", "Cart"},
      {"position", {0, 5, 0}},
      {"components", {{{"type", "RigidBody"}, {"fields", {{"mass", 20}}}}}},
      {"children",
       {{{"name", "Skid"},
         {"position", {0, -1, 0}},
         {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {2, 0.4, 2}}}}}}}}}}};
  TestApp t(physicsScene(json::array({flatGround(), body})));
  t.frames(240);
  // The skid's centre rests at half its 0.4 m height, 0.2, and the cart's origin is 1 m above
  // that.
  EXPECT_NEAR(t.object("Cart").position().y, 1.2f, 0.03f) << "resting on the skid, 1 m below it";
  EXPECT_NEAR(t.object("Cart/Skid").position().y, 0.2f, 0.03f);
  EXPECT_LT(t.object("Cart").get<RigidBody>()->speed(), 0.05f);
}

TEST(PhysicsBody, KinematicStandsStillCarriesOthersAndGoesWhereMoved) {
  TestApp t(physicsScene(json::array({flatGround(), ball("Kin", {0, 5, 0}, {{"isKinematic", true}}),
                                      ball("Dropped", {0, 8, 0})})));
  t.frames(120);
  EXPECT_EQ(t.object("Kin").position(), glm::vec3(0, 5, 0)) << "no gravity, and not pushed down";
  // Both balls share x and z, so the upper one balances instead of rolling off: 5 plus two radii
  // of 0.5 gives 6.
  EXPECT_NEAR(t.object("Dropped").position().y, 6.0f, 0.05f) << "resting on the kinematic ball";

  t.object("Kin").setPosition({4, 0.5f, 0});
  t.frames(30);
  EXPECT_EQ(t.object("Kin").position(), glm::vec3(4, 0.5f, 0));
  // The move must not show up as speed: the body is placed at the new position, not driven there.
  EXPECT_EQ(bodyOf(t, "Kin").speed(), 0.0f);
}

TEST(PhysicsBody, SwitchingBackToDynamicStartsFromRest) {
  TestApp t(physicsScene(json::array({flatGround(), ball("Ball", {0, 20, 0})})));
  t.frames(60);
  ASSERT_LT(bodyOf(t, "Ball").velocity().y, -5.0f);
  bodyOf(t, "Ball").isKinematic = true;  // as the game's hazards do, by the field
  t.frames(60);
  // A ball that had gone on falling for these 60 frames would be down at the ground under ordinary
  // gravity, so a height above 5 m shows that the switch stopped it.
  const float heldAt = t.object("Ball").position().y;
  EXPECT_GT(heldAt, 5.0f);
  t.frames(30);
  EXPECT_EQ(t.object("Ball").position().y, heldAt) << "held where it was switched";

  bodyOf(t, "Ball").isKinematic = false;
  t.frames(1);
  // One step of gravity adds well under 0.5 m/s, while the ball fell at more than 5 m/s before the
  // hold, so a velocity kept through it would fail here.
  EXPECT_GT(bodyOf(t, "Ball").velocity().y, -0.5f) << "from rest, not with the old fall speed";
  t.frames(300);
  EXPECT_NEAR(t.object("Ball").position().y, 0.5f, 0.02f);
}

TEST(PhysicsBody, MovingTheObjectTeleportsTheBodyAndDropsItsVelocity) {
  TestApp t(physicsScene(json::array({flatGround(), ball("Ball", {0, 30, 0})})));
  t.frames(60);
  // The height is again 30, so one frame tells whether the fall speed survived: at 10 m/s the ball
  // would drop 0.17 m in 1/60 s, more than the 0.1 m allowed below.
  t.object("Ball").setPosition({10, 30, 10});
  t.frames(1);
  EXPECT_NEAR(t.object("Ball").position().x, 10.0f, 1e-4f);
  EXPECT_GT(t.object("Ball").position().y, 29.9f) << "restarted from rest at the new place";
  EXPECT_GT(bodyOf(t, "Ball").velocity().y, -0.5f);
}

TEST(PhysicsBody, NothingMovesAtTimeScaleZero) {
  TestApp t(physicsScene(json::array({flatGround(), ball("Ball", {0, 10, 0})})));
  t.frames(20);
  const glm::vec3 before = t.object("Ball").position();
  // After 20 frames the ball is still in the air, so it is the stopped clock that holds it, not
  // the ground.
  t->setTimeScale(0.0f);
  t.frames(120);
  EXPECT_EQ(t.object("Ball").position(), before);
  t->setTimeScale(1.0f);
  t.frames(1);
  EXPECT_LT(t.object("Ball").position().y, before.y);
}

TEST(PhysicsBody, AFrameTakesAtMostTheCapOfFixedSteps) {
  TestApp t(physicsScene(json::array({flatGround(), ball("Ball", {0, 10, 0})})));
  PhysicsWorld& world = *t.scene().physics();
  // Three frames of 1/30 s make six steps, so one step covers 1/60 s.
  t.frames(3, 1.0 / 30.0);
  EXPECT_EQ(world.stepsTaken(), 6);
  t.frames(1, 5.0);  // a long stall is not caught up in one burst
  EXPECT_EQ(world.stepsTaken(), 6 + PhysicsWorld::kMaxStepsPerFrame);
  // Five seconds would be 300 steps. The time beyond the cap is dropped, not owed, so an ordinary
  // frame afterwards adds just one step.
  t.frames(1, 1.0 / 60.0);
  EXPECT_EQ(world.stepsTaken(), 7 + PhysicsWorld::kMaxStepsPerFrame);
}

// One case: what becomes part of the test's name, and object must be called "Bad" and settle with
// its origin 0.5 m above the ground.
struct BadValue {
  const char* what;
  json object;
};

class PhysicsBadValue : public ::testing::TestWithParam<BadValue> {};

// Each broken body still falls and lands like a sane one, and the log says what was wrong.
TEST_P(PhysicsBadValue, GetsASafeDefaultAndAnErrorLine) {
  TestApp t(physicsScene(json::array({flatGround(), GetParam().object})));
  t.frames(240);
  // One height fits all cases only if the replaced box comes out 1 m high and the replaced sphere
  // has a radius of 0.5.
  EXPECT_NEAR(t.object("Bad").position().y, 0.5f, 0.05f);
  bool logged = false;
  for (const LogLine& line : t->log().drain()) logged |= line.level == LogLevel::Error;
  EXPECT_TRUE(logged);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PhysicsBadValue,
    ::testing::Values(BadValue{"negative mass", ball("Bad", {0, 3, 0}, {{"mass", -5}})},
                      BadValue{"damping out of range",
                               ball("Bad", {0, 3, 0}, {{"mass", 1}, {"linearDamping", 7}})},
                      BadValue{"zero box",
                               {{"name", "Bad"},
                                {"position", {0, 3, 0}},
                                {"components",
                                 {{{"type", "RigidBody"}},
                                  {{"type", "BoxCollider"}, {"fields", {{"size", {0, 1, 1}}}}}}}}},
                      BadValue{"negative radius",
                               {{"name", "Bad"},
                                {"position", {0, 3, 0}},
                                {"components",
                                 {{{"type", "RigidBody"}},
                                  {{"type", "SphereCollider"}, {"fields", {{"radius", -1}}}}}}}}),
    [](const auto& param) {
      // GoogleTest takes no spaces in these names, so "negative mass" becomes negativemass. The
      // names must also stay distinct.
      std::string name = param.param.what;
      std::erase(name, ' ');
      return name;
    });

TEST(PhysicsBody, NaNFieldsFromTheGameAreReplaced) {
  TestApp t(physicsScene(json::array({flatGround(), ball("Ball", {0, 3, 0})})));
  // Lets the body run with good values first, so the NaNs arrive as changes to a live body and not
  // as scene data.
  t.frames(1);
  bodyOf(t, "Ball").mass = std::nanf("");
  bodyOf(t, "Ball").centerOfMass = glm::vec3(std::nanf(""));
  t.frames(240);
  // The default is written back to the field itself, so the game reads 1 there and no longer NaN.
  EXPECT_EQ(bodyOf(t, "Ball").mass, 1.0f);
  EXPECT_NEAR(t.object("Ball").position().y, 0.5f, 0.05f);
}

TEST(PhysicsBody, WithoutPhysicsComponentsArePlainData) {
  auto options =
      physicsScene(json::array({flatGround(), ball("Ball", {0, 5, 0}), jeep("Car", {5, 1, 0})}));
  options.physics = false;
  TestApp t(options);
  // From here on, the field write, speed(), switching off the collider and removing an object must
  // all work with no world behind them. The last frame has no check after it, as getting through
  // it is the test.
  ASSERT_EQ(t.scene().physics(), nullptr);
  bodyOf(t, "Ball").isKinematic = true;
  t.frames(60);
  EXPECT_EQ(t.object("Ball").position(), glm::vec3(0, 5, 0));
  EXPECT_EQ(bodyOf(t, "Ball").speed(), 0.0f);
  t.object("Ground").get<TerrainCollider>()->setEnabled(false);
  t.scene().remove(t.object("Ball"));
  t.frames(1);
}

// A scene unload destroys components without their callbacks; nothing may dangle.
TEST(PhysicsBody, ReloadingTheSceneWithBodiesInsideIsClean) {
  TestApp t(
      physicsScene(json::array({flatGround(), ball("Ball", {0, 2, 0}), jeep("Car", {5, 1, 0})})));
  t.frames(30);
  std::string error;
  ASSERT_TRUE(t->loadNow("0", error)) << error;
  t.frames(30);
  // The ball is looked up again because the reload replaced the old object. It starts at 2 m once
  // more, so being lower shows that the new scene's bodies are simulated.
  EXPECT_LT(t.object("Ball").position().y, 2.0f);
}

}  // namespace
