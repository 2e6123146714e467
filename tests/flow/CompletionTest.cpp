// Completing a level: the finish cameras and drift, the scoring stage, unlocking and the way
// back to the level panel.

#include "cars/FinishDrift.h"
#include "platform/vehicle/VehicleController.h"
#include "score/StaticClass.h"
#include "support/GameSceneFixture.h"
#include "world/Changecam.h"

namespace flow_tests {
namespace {

class CompletionTest : public GameSceneTest {
 protected:
  // Into a running level n, as the level button does it.
  void race(int n) {
    frames(1);
    call(gui(), "level" + std::to_string(n));
    ASSERT_TRUE(runUntil(MainStates::GAME));
    runFor(3.1);
  }
  float runScore() { return game::StaticClass::Score(app()); }
};

// The finish call acts in two steps: cameras and the finished flag change at once, while state,
// score and unlocking follow about two seconds later. The runs of 1.95 s and 0.1 s lie on either
// side of that moment.
TEST_F(CompletionTest, FirstStageSwitchesCamerasAndDriftsSecondStageScores) {
  race(1);
  gui().levelcomplwtwspeeb();
  EXPECT_TRUE(gui().iscompletetest);
  EXPECT_FALSE(active(gui().GamePlayObjects));
  EXPECT_EQ(game::Changecam::Instance(app())->camIndex, 5);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(active(gui().allcames[static_cast<size_t>(i)]));
  for (const auto* cam : {&gui().camcomplete, &gui().camcomplete2, &gui().camcomplete5})
    EXPECT_TRUE(active(*cam));
  runFor(1.95);
  EXPECT_EQ(state(), MainStates::GAME);
  // Reading the adverts also empties the record, so the later check sees just those of the scoring
  // stage.
  adverts();
  runFor(0.1);
  EXPECT_EQ(state(), MainStates::LEVELCOMPLETE);
  EXPECT_FALSE(gui().iscompletetest);
  EXPECT_FALSE(scene().findWithTag("Player")->get<platform::VehicleController>()->switchedOn);
  EXPECT_EQ(runScore(), 750.0f);
  EXPECT_EQ(scores().totalscore, 750);
  EXPECT_EQ(stored("scorepref"), 750);
  EXPECT_EQ(text(scores().Bestscore), "750");
  EXPECT_EQ(stored("LevelLOcked"), 2);
  EXPECT_TRUE(GUIManager::islevelselection(app()));
  EXPECT_EQ(app().prefs().readSaved()["totalscore"], 750) << "saved to disk at once";
  EXPECT_EQ(adverts(), (std::vector<std::string>{"show_banner", "video"}));
  frames(1);
  EXPECT_EQ(app().timeScale(), 0.0f) << "frozen from the next frame";
  frames(5);
  EXPECT_TRUE(adverts().empty()) << "the video advert is not repeated";
  frames(60);  // the platform's own saving, within a second of real time
  EXPECT_EQ(app().prefs().readSaved()["LevelLOcked"], 2);
}

// The run in this test always earns 750, so the rows put the stored best below, level with and
// above it.
struct BestRow {
  int storedBest;
  int expectedBest;
};

class BestScore : public CompletionTest, public ::testing::WithParamInterface<BestRow> {};

TEST_P(BestScore, KeepsTheHigherOfStoredAndRun) {
  // The scene is started again so the stored values are there from the beginning. The total of 100
  // then grows to 850 whichever best is kept.
  launch({{"scorepref", GetParam().storedBest}, {"totalscore", 100}});
  race(1);
  gui().levelcomplwtwspeeb();
  runFor(2.05);
  EXPECT_EQ(stored("scorepref"), GetParam().expectedBest);
  EXPECT_EQ(text(scores().Bestscore), std::to_string(GetParam().expectedBest));
  EXPECT_EQ(stored("totalscore"), 850) << "the total grows by the run either way";
}

INSTANTIATE_TEST_SUITE_P(Rules, BestScore,
                         ::testing::Values(BestRow{0, 750}, BestRow{750, 750},
                                           BestRow{1050, 1050}));

struct UnlockRow {
  int level;
  int storedBefore;
  int storedAfter;  // -1: the key stays absent
};

class Unlock : public CompletionTest, public ::testing::WithParamInterface<UnlockRow> {};

TEST_P(Unlock, OpensTheNextLevelAndNeverLowersProgress) {
  const UnlockRow& row = GetParam();
  // A storedBefore of 0 means that no key is written, as for a player who has not yet completed a
  // level.
  if (row.storedBefore > 0) launch({{"LevelLOcked", row.storedBefore}});
  race(row.level);
  gui().levelcomplwtwspeeb();
  runFor(2.05);
  // The fallback of -1 tells an absent key from a stored 0.
  EXPECT_EQ(stored("LevelLOcked", -1), row.storedAfter);
}

// Without a key, completing level 1 opens 2 and level 14 opens 15. With 9 stored, completing level
// 3 changes nothing, while completing level 9 opens 10.
INSTANTIATE_TEST_SUITE_P(Levels, Unlock,
                         ::testing::Values(UnlockRow{1, 0, 2}, UnlockRow{14, 0, 15},
                                           UnlockRow{3, 9, 9}, UnlockRow{9, 9, 10}));

TEST_F(CompletionTest, LevelFifteenReloadsAtOnceIntoTheLevelPanel) {
  race(15);
  // This reference has to be taken before the finish, because after the reload gui() returns the
  // new scene's manager and could not show that the old one is gone.
  platform::CompRef<GUIManager> before(&gui());
  gui().levelcomplwtwspeeb();
  runFor(2.05);
  frames(1);
  EXPECT_FALSE(before.present()) << "reloaded";
  // There is no level 16 to open, so the last level leaves the key unwritten.
  EXPECT_EQ(stored("LevelLOcked", -1), -1);
  frames(1);
  EXPECT_EQ(state(), MainStates::LEVELS);
  EXPECT_TRUE(active(gui().levelpannel));
}

TEST_F(CompletionTest, ALevelCompletesOncePerSceneLoad) {
  race(1);
  gui().levelcomplwtwspeeb();
  runFor(1.0);
  // Comes one second into the first completion, before its scoring stage. If it started a stage of
  // its own, that would be due about three seconds after the first call.
  gui().levelcomplwtwspeeb();  // a second finish contact, or the chain's eleventh step
  runFor(1.1);
  frames(1);
  // The completion freezes time, which would hold back a second stage and let the test pass for
  // the wrong reason. At normal speed, 2.5 s is enough to bring it out, and the score would then
  // be counted twice, as 1500 in the total.
  app().setTimeScale(1.0f);  // were a second stage waiting, it would now run
  runFor(2.5);
  EXPECT_EQ(runScore(), 750.0f);
  EXPECT_EQ(stored("totalscore"), 750);
}

TEST_F(CompletionTest, NextLevelReturnsToTheLevelPanelWithTheNewLevelOpen) {
  race(1);
  gui().levelcomplwtwspeeb();
  runFor(2.05);
  frames(1);
  tap("Canvas/LevelComplete/Bonus");
  // The bonus adds 300 to the 750 of the run.
  EXPECT_EQ(runScore(), 1050.0f);
  EXPECT_EQ(stored("totalscore"), 750) << "the bonus only changes the run score shown";
  tap("Canvas/LevelComplete/Next");
  EXPECT_EQ(app().timeScale(), 1.0f);
  frames(2);
  EXPECT_EQ(state(), MainStates::LEVELS);
  EXPECT_TRUE(active(gui().levelpannel));
  // Completing level 1 opened level 2, so its lock is hidden, while level 3 keeps its lock.
  EXPECT_FALSE(active(gui().levelLock(2)));
  EXPECT_TRUE(active(gui().levelLock(3)));
  EXPECT_EQ(runScore(), 0.0f) << "each start-up starts a new run";
}

TEST_F(CompletionTest, FinishDriftSetsTheInputsOfControllersThatAcceptControl) {
  race(3);  // a race: on the other levels the opponents wait parked, their controllers off
  auto& car = *scene().findWithTag("Player")->get<platform::VehicleController>();
  car.steerInput = 0.2f;
  game::finishDrift(car);
  // The drift depends on the completed flag, so the same call leaves the inputs alone until the
  // flag is set.
  EXPECT_EQ(car.steerInput, 0.2f) << "nothing before the finish";
  gui().iscompletetest = true;
  game::finishDrift(car);
  EXPECT_TRUE(car.driftingNow);
  EXPECT_EQ(car.handbrakeInput, 1.0f);
  EXPECT_EQ(car.steerInput, 5.0f);
  EXPECT_EQ(car.brakeInput, 1.0f);
  // Through the controller's own update: one that does not accept control does nothing.
  auto* opponent = gui().opponentcars[0].get()->get<platform::VehicleController>();
  opponent->switchedOn = true;
  opponent->canControl = false;
  // Cleared so that a 5 seen later can only have been set after this point. With canControl off, a
  // frame must leave it at 0; switching that one flag on must then bring in the drift's values.
  opponent->steerInput = 0.0f;
  frames(1);
  EXPECT_EQ(opponent->steerInput, 0.0f);
  opponent->canControl = true;
  frames(1);
  EXPECT_EQ(opponent->steerInput, 5.0f);
  EXPECT_EQ(opponent->handbrakeInput, 1.0f);
}

}  // namespace
}  // namespace flow_tests
