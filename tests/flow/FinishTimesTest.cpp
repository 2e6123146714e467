// The finish time and the level's best on the level-complete panel, kept in the store.

#include "flow/LevelTimeLimits.h"
#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

class FinishTimesTest : public GameSceneTest {
 protected:
  // Level n finished `seconds` after its set-up; the panel is up when it returns.
  void finish(int n, float seconds) {
    // The race has to be set up before the clock is written, since the time set here must stand.
    // The clock counts down, so a finish after `seconds` leaves the level's limit minus that, and
    // level n has its limit at index n - 1.
    raceLevel(n);
    gui().time = game::kTimeLimits[static_cast<size_t>(n - 1)] - seconds;
    gui().levelcomplwtwspeeb();
    ASSERT_TRUE(runUntil(MainStates::LEVELCOMPLETE));
  }
};

TEST_F(FinishTimesTest, ABestTimeIsKeptAcrossARelaunchAndOnlyAFasterFinishReplacesIt) {
  struct Run {
    float seconds;
    const char* time;
    const char* best;
    const char* caption;
    int32_t stored;
  };
  // The rows share one store, so their order matters: 95.5 is slower than the 83.25 kept before it
  // and changes nothing, then 61.0 replaces it. The store holds whole milliseconds, so 83.25 s is
  // 83250.
  const Run runs[] = {{83.25f, "1:23.25", "1:23.25", "New best time!", 83250},
                      {95.5f, "1:35.50", "1:23.25", "Best time", 83250},
                      {61.0f, "1:01.00", "1:01.00", "New best time!", 61000}};
  for (const Run& run : runs) {
    finish(2, run.seconds);
    EXPECT_EQ(text(gui().finishTime), run.time);
    EXPECT_EQ(text(gui().bestTime), run.best);
    EXPECT_EQ(text(gui().bestTimeCaption), run.caption);
    EXPECT_EQ(stored("besttime2"), run.stored);
    t_->relaunch();
    EXPECT_EQ(stored("besttime2"), run.stored) << "kept across a relaunch";
  }
  EXPECT_EQ(stored("besttime1", -1), -1) << "each level has its own key";
  EXPECT_EQ(stored("scorepref"), 750) << "the best score keeps its own key and meaning";
}

TEST_F(FinishTimesTest, AStoredTimeOutOfRangeReadsWithinIt) {
  // The stored -5 reads as zero, which a 30 second finish cannot beat.
  launch({{"besttime4", -5}});
  finish(4, 30.0f);
  EXPECT_EQ(text(gui().bestTimeCaption), "Best time") << "a negative time reads as the shortest";
  EXPECT_EQ(text(gui().bestTime), "0:00.00");
}

}  // namespace
}  // namespace flow_tests
