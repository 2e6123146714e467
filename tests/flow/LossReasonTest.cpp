// The game-over panel says what ended the run, in the real levels.

#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

class LossReasonTest : public GameSceneTest {
 protected:
  void race(int n, float timeLeft = 100.0f) {
    raceLevel(n);
    gui().time = timeLeft;
  }
  platform::SceneObject& car() { return *scene().findWithTag("Player"); }
  void touch(const std::string& volume, platform::SceneObject& other) {
    scene().deliverContact(object(volume), other, true);
  }
  // Runs until the game-over panel is up, and gives its reason.
  std::string reason() {
    runFor(4.0);
    EXPECT_EQ(state(), MainStates::GAMEOVER);
    return text(gui().youLose);
  }
};

struct HazardRow {
  const char* hazard;
  const char* reason;
};

class HazardReason : public LossReasonTest, public ::testing::WithParamInterface<HazardRow> {};

TEST_P(HazardReason, NamesTheHazardTouched) {
  race(3);
  touch(std::string("Levels/Level3/Hazards/") + GetParam().hazard, car());
  EXPECT_EQ(reason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Hazards, HazardReason,
                         ::testing::Values(HazardRow{"Pool1", "Your jeep went into the water"},
                                           HazardRow{"Rocks2", "Your jeep crashed into the rocks"},
                                           HazardRow{"Fall", "Your jeep fell off the edge"}));

TEST_F(LossReasonTest, TheClockAndAnOpponentFirstAtTheFinishHaveTheirOwn) {
  race(1, 0.2f);
  EXPECT_EQ(reason(), "Time is up");
  launch();
  race(3);
  touch("Levels/Level3/Finish", object("Cars/Opponent1"));
  EXPECT_EQ(reason(), "Your Opponent Won");
}

TEST_F(LossReasonTest, TellsTheLossThatStartedTheSplashAndTheNextOneAfterAContinue) {
  race(3);
  gui().time = 0.6f;
  touch("Levels/Level3/Hazards/Pool1", car());
  runFor(0.55);
  ASSERT_TRUE(gui().ovee) << "the hazard's game over began the splash";
  // The clock runs out while the splash counts: the panel still names the water.
  EXPECT_EQ(reason(), "Your jeep went into the water");
  frames(1);
  tap("Canvas/GameOver/Continue");
  runFor(5.1);
  ASSERT_EQ(state(), MainStates::GAME);
  EXPECT_EQ(reason(), "Time is up") << "the clock had run out, so the next loss is its own";
}

}  // namespace
}  // namespace flow_tests
