// The garage and level panels, the splash into the level panel, the level buttons and the race
// set-up timeline, time limits, layouts, locks and pages, and the opponents once they are out.

#include "flow/LevelTimeLimits.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointDriver.h"
#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

// Follows a level from the garage through the splash and the level panel to the race set-up, then
// to the opponents on the track. Tests start a level by tapping, by calling its method by name or
// by StartLevel, then let game time pass with runUntil or runFor and read what is active. The
// waits lie just before and just after a due time, so changing a delay in the game means changing
// these numbers too. Level numbers start at 1 while the layout and time limit arrays start at 0.
class LevelLaunchTest : public GameSceneTest {
 protected:
  platform::VehicleController& playerVehicle() {
    // Looked up afresh on each call. It needs an object tagged Player that has the component, as
    // neither result is tested.
    return *scene().findWithTag("Player")->get<platform::VehicleController>();
  }
  int activeLayouts() {
    int n = 0;
    for (const auto& layout : gui().levelsArrayo) n += active(layout) ? 1 : 0;
    return n;
  }
};

TEST_F(LevelLaunchTest, GarageAndLevelPanelsLeadIntoEachOtherThroughTheSplash) {
  frames(1);
  tap("Canvas/MainMenu/Play");
  EXPECT_EQ(state(), MainStates::LEVELS);
  EXPECT_TRUE(active(gui().jeepmenu));
  EXPECT_FALSE(active(gui().levelpannel));
  // Discards the adverts recorded so far, so the later check sees just the one that belongs to the
  // splash.
  adverts();
  tap("Canvas/Levels/Garage/PlaySelection/Jeep1/Race");
  EXPECT_TRUE(active(gui().LostSPlash));
  std::vector<std::string> shown;
  // Collects each new text of the splash countdown. ovee1 is tested again after the frame because
  // the frame that ends the splash clears it, and the text of that frame must not be counted.
  while (gui().ovee1) {
    frames(1);
    const std::string t = text(gui().LostSPlashTime);
    if (gui().ovee1 && (shown.empty() || shown.back() != t)) shown.push_back(t);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1"}));
  EXPECT_TRUE(active(gui().levelpannel));
  EXPECT_FALSE(active(gui().jeepmenu));
  EXPECT_FALSE(active(gui().LostSPlash));
  EXPECT_EQ(adverts(), std::vector<std::string>{"interstitial"});
  tap("Canvas/Levels/LevelPanel/Page1/Level2/Lock");  // the lock takes the touch
  EXPECT_FALSE(active(gui().isloading)) << "a locked level does not start";
  tap("Canvas/Levels/LevelPanel/Back");
  EXPECT_TRUE(active(gui().jeepmenu));
  EXPECT_EQ(state(), MainStates::LEVELS);
  tap("Canvas/Levels/Garage/Back");
  EXPECT_EQ(state(), MainStates::MENU);
  EXPECT_FALSE(active(gui().jeepmenu));
}

TEST_F(LevelLaunchTest, LaunchTimelineAtZeroFiveAndEightSeconds) {
  frames(1);
  gui().OnPlay();
  frames(1);
  // Taken right before the press, so the set-up delay is measured in game time from here.
  const double pressed = app().clock().gameTime;
  call(gui(), "level2");
  EXPECT_TRUE(active(gui().isloading));
  EXPECT_TRUE(active(gui().levelsArrayo[1]));
  EXPECT_EQ(gui().levels, 2);
  ASSERT_TRUE(runUntil(MainStates::GAME));
  const double setUp = app().clock().gameTime - pressed;
  EXPECT_GE(setUp, 5.0);
  // The set-up runs in the first frame at or past five seconds, so it may be late by about a
  // frame. One and a half frames at 60 a second allow 0.025 s.
  EXPECT_LT(setUp, 5.0 + 1.5 / 60);
  EXPECT_TRUE(playerVehicle().switchedOn);
  EXPECT_FALSE(active(gui().isloading));
  EXPECT_FALSE(active(gui().mainmenuecam));
  for (const auto& model : gui().grageCarsArray) EXPECT_FALSE(active(model));
  EXPECT_EQ(stored("Selectedlevels"), 2);
  EXPECT_EQ(stored("SelectedPlayerCar"), 1);
  EXPECT_FALSE(active(gui().GamePlayObjects));
  // 2.9 and then 3.05 seconds after the set-up: the game objects and opponents have to appear
  // between the two, about eight seconds after the press.
  runFor(2.9);
  EXPECT_FALSE(active(gui().GamePlayObjects));
  runFor(0.15);
  EXPECT_TRUE(active(gui().GamePlayObjects));
  EXPECT_TRUE(active(gui().opponentcars[0]));
  EXPECT_TRUE(active(gui().opponentcars[1]));
  // The HUD is checked a frame later than the game objects.
  frames(1);
  EXPECT_TRUE(active(gui().gameHUDObj));
}

class TimeLimits : public LevelLaunchTest, public ::testing::WithParamInterface<int> {};

// The layout switched on beforehand is that of the following level: level 3 gives index 3, which
// is level 4's layout, and level 15 wraps round to index 0. It is therefore never the layout under
// test.
TEST_P(TimeLimits, SetUpGivesTheLevelsTimeAndLeavesOnlyItsLayout) {
  const int level = GetParam();
  frames(1);
  // Another layout active beforehand must be switched off by the set-up.
  gui().levelsArrayo[static_cast<size_t>(level % 15)].get()->setActive(true);
  call(gui(), "level" + std::to_string(level));
  ASSERT_TRUE(runUntil(MainStates::GAME));
  EXPECT_EQ(gui().time, game::kTimeLimits[static_cast<size_t>(level - 1)]);
  EXPECT_EQ(activeLayouts(), 1);
  EXPECT_TRUE(active(gui().levelsArrayo[static_cast<size_t>(level - 1)]));
}

// The end of Range is exclusive, so this runs levels 1 to 15.
INSTANTIATE_TEST_SUITE_P(Levels, TimeLimits, ::testing::Range(1, 16));

TEST_F(LevelLaunchTest, ALevelOutsideTheRangeStillSetsUpTheRace) {
  frames(1);
  // 16 is one past the last level. 42 is a marker that would be overwritten if a time limit were
  // set.
  gui().levels = 16;
  gui().time = 42.0f;
  gui().StartLevel();
  ASSERT_TRUE(runUntil(MainStates::GAME));
  EXPECT_EQ(gui().time, 42.0f) << "no time limit is set";
  EXPECT_EQ(activeLayouts(), 0);
  EXPECT_EQ(stored("Selectedlevels"), 16);
}

TEST_F(LevelLaunchTest, TwoPressesScheduleTwoSetUpsFiveSecondsAfterEach) {
  frames(1);
  // Empties the log so that set-up lines from before the presses are not counted.
  app().log().drain();
  call(gui(), "level1");
  runFor(1.0);
  call(gui(), "level1");
  // Counts over the whole log since the drain. Reading pending lines leaves them there, so the
  // number grows from 1 to 2 and does not start again.
  const auto setUps = [&] {
    int n = 0;
    for (const auto& line : app().log().pending()) n += line.text == "level ha1" ? 1 : 0;
    return n;
  };
  // Measured from the first press, the checks fall at 5.05, 5.95 and 6.10 seconds. The first
  // set-up is due at 5 and the second at 6, so a second press neither cancels nor delays the
  // first.
  runFor(4.05);
  EXPECT_EQ(setUps(), 1);
  runFor(0.9);
  EXPECT_EQ(setUps(), 1);
  runFor(0.15);
  EXPECT_EQ(setUps(), 2);
}

// A negative stored value means that nothing is stored and the scene is not launched again.
struct LockRow {
  int stored;
  int firstLocked;  // 16 when all are open
};

class LevelLocks : public LevelLaunchTest, public ::testing::WithParamInterface<LockRow> {};

TEST_P(LevelLocks, FollowTheStoredProgress) {
  const LockRow& row = GetParam();
  if (row.stored >= 0) launch({{"LevelLOcked", row.stored}});
  frames(1);
  for (int n = 2; n <= 15; ++n)
    EXPECT_EQ(active(gui().levelLock(n)), n >= row.firstLocked) << "level " << n;
}

// Stored progress 5 opens levels up to 5, so 6 is the first locked one. Nothing stored and 0 both
// leave just level 1 open, and 40, past the last level, opens them all.
INSTANTIATE_TEST_SUITE_P(Progress, LevelLocks,
                         ::testing::Values(LockRow{-1, 2}, LockRow{0, 2}, LockRow{5, 6},
                                           LockRow{9, 10}, LockRow{15, 16}, LockRow{40, 16}));

TEST_F(LevelLaunchTest, PageFollowsTheLevelAndTheArrowsMoveIt) {
  frames(1);
  gui().levels = 8;
  frames(1);
  EXPECT_TRUE(active(gui().level1to8));
  EXPECT_FALSE(active(gui().level9t015));
  gui().levels = 9;
  frames(1);
  EXPECT_FALSE(active(gui().level1to8));
  EXPECT_TRUE(active(gui().level9t015));
  // The level is still 9 here, so the arrow's choice has to outlast the next frame and not be put
  // back to the level's page.
  gui().previouslevelpage();
  frames(1);
  EXPECT_TRUE(active(gui().level1to8));
  gui().nextlevelpage();
  frames(1);
  EXPECT_TRUE(active(gui().level9t015));
}

// With physics: on a race level the opponents drive off along the route; on the others they
// wait parked at the start, still switched on for the game, with nothing of them at work.
class OpponentsOut : public GameSceneTest, public ::testing::WithParamInterface<int> {
 protected:
  // GoogleTest runs the constructor before SetUp, so the flag is already set when SetUp begins.
  OpponentsOut() { physics_ = true; }
};

TEST_P(OpponentsOut, RaceOnARaceLevelAndWaitParkedOnTheOthers) {
  const int level = GetParam();
  const bool race = level % 3 == 0;  // levels 3, 6, 9, 12 and 15
  frames(1);
  call(gui(), "level" + std::to_string(level));
  ASSERT_TRUE(runUntil(MainStates::GAME));
  // The opponents come out about three seconds after the set-up, so these positions are where they
  // were just put.
  runFor(3.2);
  std::vector<glm::vec3> out;
  for (const auto& car : gui().opponentcars) out.push_back(car.get()->position());
  runFor(10.0);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("opponent " + std::to_string(i + 1));
    platform::SceneObject& car = *gui().opponentcars[i].get();
    EXPECT_TRUE(active(gui().opponentcars[i]));
    EXPECT_EQ(car.get<platform::VehicleController>()->live(), race);
    // Three units leave room for a route that runs downhill, while a car falling for ten seconds
    // would be far below.
    EXPECT_GT(car.position().y, out[i].y - 3.0f) << "on the ground, not falling";
    if (race) {
      EXPECT_GT(car.get<platform::WaypointDriver>()->progress(), 60.0f) << "under way";
    } else {
      // Compared exactly: a parked car that was still being simulated could shift a little and
      // fail here.
      EXPECT_EQ(car.position(), out[i]) << "waiting where it was put";
    }
  }
}

// Level 3 is the one race level in the list; 1, 2 and 14 are not divisible by 3.
INSTANTIATE_TEST_SUITE_P(Levels, OpponentsOut, ::testing::Values(1, 2, 3, 14));

}  // namespace
}  // namespace flow_tests
