// Flashing lights, spinning props and the terrain collider keeper.

#include "WorldScene.h"
#include "platform/core/Math.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Light.h"

#include <gtest/gtest.h>

namespace {

using namespace world_tests;
using testing_support::TestApp;

// At this frame length each lamp stays lit for eight frames, so the expected patterns can be
// written out letter by letter.
constexpr double kSteady = 0.03;

json lightScene() {
  return json::array(
      {{{"name", "Red"}, {"components", {{{"type", "Light"}}}}},
       {{"name", "Blue"}, {"components", {{{"type", "Light"}}}}},
       {{"name", "Bar"},
        {"components",
         {{{"type", "LightONOFFScript"},
           {"fields", {{"RedLight", "Red"}, {"BlueLight", "Blue"}, {"Number", 2}}}}}}}});
}

// "R" or "B" for the lit lamp after a frame, "?" for anything else.
char lit(TestApp& t) {
  // Exact comparison works because the intensities are set to 8 and 0 directly. Both lamps lit,
  // both dark or a value in between gives '?', which fails any expected pattern.
  const float red = t.object("Red").get<platform::Light>()->intensity;
  const float blue = t.object("Blue").get<platform::Light>()->intensity;
  if (red == 8.0f && blue == 0.0f) return 'R';
  if (blue == 8.0f && red == 0.0f) return 'B';
  return '?';
}

// Runs frame by frame and adds one letter for each. mostPending is raised to the largest number of
// pending sequences seen after a frame; it is never lowered, so the caller sets it to 0 first.
std::string run(TestApp& t, int frames, size_t* mostPending = nullptr) {
  std::string seen;
  for (int i = 0; i < frames; ++i) {
    t.frames(1, kSteady);
    seen += lit(t);
    if (mostPending) *mostPending = std::max(*mostPending, t->scheduler().pendingSequences());
  }
  return seen;
}

TEST(LightONOFFScript, SteadyFramesAlternateEightAndEight) {
  TestApp t(scene(lightScene()));
  size_t mostPending = 0;
  // Red first, whatever the scene's Number was.
  EXPECT_EQ(run(t, 26, &mostPending), "RRRRRRRRBBBBBBBBRRRRRRRRBB");
  EXPECT_EQ(mostPending, 1u);
}

// The pause begins halfway through the red phase. A component that started a new sequence in each
// frozen frame would show up as a growing count, and the flashing would lose its rhythm
// afterwards.
TEST(LightONOFFScript, APauseHoldsTheLampWithOnePendingSequenceAndTheRhythmGoesOn) {
  TestApp t(scene(lightScene()));
  EXPECT_EQ(run(t, 4), "RRRR");
  t->setTimeScale(0.0f);
  size_t mostPending = 0;
  EXPECT_EQ(run(t, 300, &mostPending), std::string(300, 'R'));
  EXPECT_EQ(mostPending, 1u) << "no sequence piles up per frame";
  t->setTimeScale(1.0f);
  // 0.12 s of the red phase had passed: four more steady frames end it.
  EXPECT_EQ(run(t, 20), "RRRRBBBBBBBBRRRRRRRR");
}

// Switching the object off discards the wait after three red frames. Back on, it begins a full red
// phase of eight frames rather than finishing the remaining five, so the ninth frame is blue.
TEST(LightONOFFScript, KeepsFlashingAfterItsObjectWasSwitchedOffMidPhase) {
  TestApp t(scene(lightScene()));
  run(t, 3);
  t.object("Bar").setActive(false);  // drops the waiting sequence
  EXPECT_EQ(t->scheduler().pendingSequences(), 0u);
  t.frames(10, kSteady);
  t.object("Bar").setActive(true);
  EXPECT_EQ(run(t, 9), "RRRRRRRRB");
}

// The prop is tilted first, so its own vertical axis differs from the world's. Multiplying the
// turn on the right of the tilt applies it about the prop's axis; the other order would describe a
// turn about the parent's.
TEST(Rooo, TurnsTwentyDegreesPerSecondAboutItsOwnVerticalAxis) {
  const glm::quat tilt = platform::eulerDegrees({30, 0, 0});
  TestApp t(scene(json::array({{{"name", "Prop"},
                                {"rotation", {tilt.x, tilt.y, tilt.z, tilt.w}},
                                {"components", {{{"type", "Rooo"}}}}}})));
  t.frames(60, 1.0 / 60.0);
  EXPECT_TRUE(
      sameRotation(t.object("Prop").localRotation(), tilt * platform::eulerDegrees({0, 20, 0})));
  // Another second in half as many frames: 30 x 1/30 s adds 20 degrees to the first 20, which a
  // fixed step per frame would not do.
  t.frames(30, 1.0 / 30.0);
  EXPECT_TRUE(
      sameRotation(t.object("Prop").localRotation(), tilt * platform::eulerDegrees({0, 40, 0})))
      << "the same rate at another frame rate";
  const glm::quat before = t.object("Prop").localRotation();
  t->setTimeScale(0.0f);
  t.frames(10);
  EXPECT_EQ(t.object("Prop").localRotation(), before);
}

// The step is a fixed 20 degrees about x for each frame. Two frames give 40, and a third gives 60
// although it is longer and the time scale is 0.
TEST(Roowh, TurnsTwentyDegreesEveryFrameEvenWhenFrozen) {
  TestApp t(scene(json::array({{{"name", "Wheel"}, {"components", {{{"type", "Roowh"}}}}}})));
  t.frames(2, 1.0 / 60.0);
  EXPECT_TRUE(sameRotation(t.object("Wheel").localRotation(), platform::eulerDegrees({40, 0, 0})));
  t->setTimeScale(0.0f);
  t.frames(1, 1.0 / 10.0);
  EXPECT_TRUE(sameRotation(t.object("Wheel").localRotation(), platform::eulerDegrees({60, 0, 0})));
}

// The collider is disabled twice, once in the scene and once at run time, so the keeper has to act
// repeatedly and not just at its start.
TEST(Colli, SwitchesTheTerrainColliderBackOnWithinAFrame) {
  TestApp t(scene(
      json::array({{{"name", "Ground"},
                    {"components",
                     {{{"type", "Terrain"}, {"fields", {{"resolution", 5}}}},
                      {{"type", "TerrainCollider"}, {"enabled", false}}}}},
                   {{"name", "Keeper"},
                    {"components", {{{"type", "Colli"}, {"fields", {{"chk", "Ground"}}}}}}}})));
  auto* collider = t.object("Ground").get<platform::TerrainCollider>();
  // Confirms that the scene's "enabled" flag took effect; otherwise the check after the frame
  // would pass without the keeper doing anything.
  ASSERT_FALSE(collider->enabled());
  t.frames(1);
  EXPECT_TRUE(collider->enabled());
  collider->setEnabled(false);
  t.frames(1);
  EXPECT_TRUE(collider->enabled());
}

}  // namespace
