// Finish lines, the race finish, hazards, respawn-save zones and boost pick-ups.

#include "FlowObjects.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/TextLabel.h"
#include "track/Colliderrrrrover.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace track_tests;
using testing_support::TestApp;

// With this frame step the tests count time in tenths: 5 frames are 0.5 s.
constexpr double kTenth = 0.1;

// Reads the pending lines without removing them, so counts add up over a test. The whole text must
// match.
int logCount(TestApp& t, const std::string& text) {
  const auto& lines = t->log().pending();
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const platform::LogLine& l) { return l.text == text; }));
}

// Hands the contact straight to the scene, so nothing has to move or overlap and the objects need
// no shapes.
void touch(TestApp& t, const std::string& volume, const std::string& other) {
  t.scene().deliverContact(t.object(volume), t.object(other), true);
}

json tagged(const std::string& name, const std::string& tag) {
  return {{"name", name}, {"tag", tag}};
}

TEST(levelcompletee, ThePlayersCarCompletesOnceAndTheFinishLeaves) {
  TestApp t(
      gameScene(json::array({{{"name", "Finish"}, {"components", {{{"type", "levelcompletee"}}}}},
                             tagged("Car", "Player"),
                             tagged("Opponent", "Enemytag")})));
  t.frames(1);
  // Taken before the contact, because t.object() throws once the finish is gone.
  const platform::ObjectRef finish(t.object("Finish"));
  touch(t, "Finish", "Opponent");
  EXPECT_FALSE(gui(t).iscompletetest);
  EXPECT_TRUE(finish.present());

  touch(t, "Finish", "Car");
  EXPECT_TRUE(gui(t).iscompletetest);
  EXPECT_EQ(logCount(t, "collision is set"), 1);
  EXPECT_FALSE(finish.present());
}

TEST(Enemywoh, PlayerFirstCompletesAndPutsAwayOneOpponent) {
  TestApp t(gameScene(json::array({{{"name", "Finish"}, {"components", {{{"type", "Enemywoh"}}}}},
                                   tagged("Car", "Player"),
                                   tagged("Opponent1", "Enemytag"),
                                   tagged("Opponent2", "Enemytag")})));
  t.frames(1);
  touch(t, "Finish", "Car");
  EXPECT_TRUE(gui(t).iscompletetest);
  // The opponent is switched off, not removed, so it can still be looked up by path.
  EXPECT_FALSE(t.object("Opponent1").activeSelf());
  EXPECT_TRUE(t.object("Opponent2").activeSelf()) << "only the first active opponent";
  EXPECT_EQ(logCount(t, "collision is set"), 1);
  EXPECT_TRUE(t.scene().findByPath("Finish")) << "the race finish stays";
}

TEST(Enemywoh, PlayerFirstWithoutOpponentsStillCompletes) {
  TestApp t(gameScene(json::array(
      {{{"name", "Finish"}, {"components", {{{"type", "Enemywoh"}}}}}, tagged("Car", "Player")})));
  t.frames(1);
  touch(t, "Finish", "Car");
  EXPECT_TRUE(gui(t).iscompletetest);
  EXPECT_EQ(logCount(t, "collision is set"), 1);
}

TEST(Enemywoh, OpponentFirstLosesTheRunAndThePlayerCanStillFinish) {
  TestApp t(gameScene(json::array({{{"name", "Finish"}, {"components", {{{"type", "Enemywoh"}}}}},
                                   {{"name", "YouLose"}, {"components", {{{"type", "TextLabel"}}}}},
                                   tagged("Car", "Player"),
                                   tagged("Opponent", "Enemytag")}),
                      {{"youLose", "YouLose"}}));
  t.frames(1);
  touch(t, "Finish", "Opponent");
  EXPECT_EQ(t.object("YouLose").get<platform::TextLabel>()->text, "Your Opponent Won");
  EXPECT_TRUE(gui(t).ovee) << "the game-over splash runs";
  EXPECT_FALSE(gui(t).iscompletetest);

  // The loss must not use up the finish: the player's later contact still has to count.
  touch(t, "Finish", "Car");
  EXPECT_TRUE(gui(t).iscompletetest);
}

// The car carries the component and its own body; `PlayerObject` is the car itself.
json carScene() {
  // The rotation is in x, y, z, w order: 0.7071068 is both the sine and the cosine of 45 degrees,
  // which makes a quarter turn about y. The tests below compare against this position and heading,
  // so change them together.
  return json::array({{{"name", "Car"},
                       {"tag", "Player"},
                       {"position", {1, 2, 3}},
                       {"rotation", {0, 0.7071068, 0, 0.7071068}},
                       {"components",
                        {{{"type", "RigidBody"}},
                         {{"type", "Colliderrrrrover"}, {"fields", {{"PlayerObject", "Car"}}}}}}},
                      tagged("Save1", "posc"),
                      tagged("Save2", "posc"),
                      tagged("Hazard", "Enemy"),
                      tagged("Other", "Untagged")});
}

bool kinematic(TestApp& t) {
  return t.object("Car").get<platform::RigidBody>()->isKinematic;
}

// Timeline: the contacts at 0 s and 0.2 s each schedule their own call 0.5 s later, due at 0.5 s
// and 0.7 s. The checks fall one frame before and right on each of these times.
TEST(Colliderrrrrover, AHazardEndsTheRunHalfASecondLaterEachTime) {
  TestApp t(gameScene(carScene()));
  t.frames(1);
  touch(t, "Car", "Hazard");
  t.frames(2, kTenth);
  touch(t, "Car", "Hazard");  // 0.2 s after the first
  t.frames(2, kTenth);
  // At 0.4 s neither call is due.
  EXPECT_FALSE(gui(t).ovee);
  EXPECT_FALSE(kinematic(t));
  t.frames(1, kTenth);
  EXPECT_TRUE(gui(t).ovee);
  EXPECT_TRUE(kinematic(t)) << "the car stops where it is";

  // The second contact has its own call: it ends the run again.
  gui(t).ovee = false;
  // Both results are cleared by hand, so that only the second call can set them again. The next
  // frame reaches 0.6 s, the one after it 0.7 s.
  t.object("Car").get<platform::RigidBody>()->isKinematic = false;
  t.frames(1, kTenth);
  EXPECT_FALSE(gui(t).ovee);
  t.frames(1, kTenth);
  EXPECT_TRUE(gui(t).ovee);
  EXPECT_TRUE(kinematic(t));
}

TEST(Colliderrrrrover, ContinueWithoutASaveZoneGoesBackToTheStart) {
  TestApp t(gameScene(carScene()));
  t.frames(1);
  t.object("Car").setPosition({40, 2, 50});
  t.object("Car").setRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0)));
  // An untagged object must not save a place; otherwise the car would come back to (40, 2, 50)
  // instead of its start.
  touch(t, "Car", "Other");
  game::Colliderrrrrover::Instance(t.app())->congame();
  EXPECT_EQ(t.object("Car").position(), glm::vec3(1, 2, 3));
  const glm::quat started = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between the two, so 1e-5 allows about half a degree.
  EXPECT_NEAR(std::abs(glm::dot(t.object("Car").rotation(), started)), 1.0f, 1e-5f)
      << "upright and facing as it started";
}

TEST(Colliderrrrrover, TheLastSaveZoneWinsAndPhysicsComesBackThreeSecondsAfterContinue) {
  TestApp t(gameScene(carScene()));
  t.frames(1);
  auto& car = t.object("Car");
  car.setPosition({10, 0, 0});
  // This first save, at (10, 0, 0), has to be replaced by the one at the second zone.
  touch(t, "Car", "Save1");
  car.setPosition({20, 1, 5});
  // Heading 90 degrees (towards +x), nose down and rolled as on a bumpy stretch.
  const glm::quat heading = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
  // The heading is the leftmost factor, so the tilts apply in the car's own axes. The nose then
  // points along +x and downwards, and levelling it gives exactly the 90-degree heading expected
  // below.
  car.setRotation(heading * glm::angleAxis(0.2f, glm::vec3(1, 0, 0)) *
                  glm::angleAxis(0.3f, glm::vec3(0, 0, 1)));
  touch(t, "Car", "Save2");
  // Moved and turned away from both zones, so that the expected pose can come only from what was
  // saved.
  car.setPosition({30, 0, 0});
  car.setRotation(glm::angleAxis(3.0f, glm::vec3(0, 1, 0)));
  car.get<platform::RigidBody>()->isKinematic = true;  // as a hazard left it

  game::Colliderrrrrover::Instance(t.app())->congame();
  EXPECT_EQ(car.position(), glm::vec3(20, 1, 5)) << "the car's position at the second zone";
  const glm::quat back = car.rotation();
  EXPECT_NEAR(std::abs(glm::dot(back, heading)), 1.0f, 1e-5f) << "its heading there, upright";
  // 29 frames are 2.9 s, the last step before the body is released; the 30th reaches 3.0 s.
  t.frames(29, kTenth);
  EXPECT_TRUE(kinematic(t)) << "frozen for 3 s of game time";
  t.frames(1, kTenth);
  EXPECT_FALSE(kinematic(t));
}

// Timeline: the car's contacts at 0 s and 2 s each set nos to 0 and schedule their own return to 1
// six seconds later, at 6 s and 8 s. The second pick-up does not prolong the first, so nos is back
// at 1 after 6 s.
TEST(BostPopup, OverlappingPickUpsShowTheBoostUntilTheFirstCallIsDue) {
  TestApp t(gameScene(
      json::array(
          {{{"name", "Boost"}, {"components", {{{"type", "BostPopup"}}}}},
           {{"name", "HUD"},
            {"components", {{{"type", "Animator"}, {"fields", {{"parameters", {{"nos", 1}}}}}}}}},
           tagged("Car", "Player"),
           tagged("Opponent", "Enemytag")}),
      {{"anim", "HUD"}}));
  t.frames(1);
  const auto nos = [&] { return t.object("HUD").get<platform::Animator>()->getInteger("nos"); };
  // An opponent's contact must leave nos at its starting value of 1.
  touch(t, "Boost", "Opponent");
  EXPECT_EQ(nos(), 1);

  touch(t, "Boost", "Car");
  EXPECT_EQ(nos(), 0);
  EXPECT_EQ(logCount(t, "animmm"), 1);
  t.frames(20, kTenth);
  touch(t, "Boost", "Car");  // 2 s after the first
  // 20 frames before the second contact and 39 after it make 5.9 s, one step before the first
  // call.
  t.frames(39, kTenth);
  EXPECT_EQ(nos(), 0);
  t.frames(1, kTenth);
  EXPECT_EQ(nos(), 1) << "6 s after the first pick-up";

  // Without this reset nos would already be 1 and the second call would leave no trace. 19 more
  // frames reach 7.9 s, and the next one 8 s.
  t.object("HUD").get<platform::Animator>()->setInteger("nos", 0);
  t.frames(19, kTenth);
  EXPECT_EQ(nos(), 0);
  t.frames(1, kTenth);
  EXPECT_EQ(nos(), 1) << "the second call, 2 s later";
  EXPECT_TRUE(t.scene().findByPath("Boost")) << "the pick-up stays";
}

}  // namespace
