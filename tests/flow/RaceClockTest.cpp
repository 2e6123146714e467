// The start countdown and the race clock.

#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

// Checks two separate timers of the game scene, the start countdown held in Starttime and the race
// time held in time, and the texts drawn from them. Tests write a value straight into the field,
// run frames and read field and text back. Both values go down in GAME only, while their texts are
// still drawn in other states. Reaching zero on the race clock calls game over, so tests that stay
// in GAME for long first set a large time.
class RaceClockTest : public GameSceneTest {};

// previous is the text before the frame, which tells a text left alone from one written anew.
struct CountdownRow {
  float starttime;
  std::string previous;
  std::string shown;
};

class CountdownText : public RaceClockTest, public ::testing::WithParamInterface<CountdownRow> {};

TEST_P(CountdownText, ReadsTheCountdownRoundedOrGo) {
  const CountdownRow& row = GetParam();
  frames(1);
  gui().starttime->text = row.previous;
  gui().Starttime = row.starttime;
  frames(1);  // MENU: the countdown does not run, the text is drawn from the value as it is
  EXPECT_EQ(gui().starttime->text, row.shown);
  EXPECT_EQ(gui().Starttime, row.starttime);
}

// Above 1 the value is rounded with halves going up: 2.5 reads 03 and 2.49 reads 02. Exactly 1
// writes nothing, so the earlier text stays; from below 1 down to 0 it reads GO, and below 0 the
// text is cleared.
INSTANTIATE_TEST_SUITE_P(
    Values, CountdownText,
    ::testing::Values(CountdownRow{3.0f, "", "03"}, CountdownRow{2.5f, "", "03"},
                      CountdownRow{2.49f, "", "02"}, CountdownRow{1.5f, "", "02"},
                      CountdownRow{1.01f, "", "01"}, CountdownRow{1.0f, "kept", "kept"},
                      CountdownRow{0.99f, "", "GO"}, CountdownRow{0.0f, "", "GO"},
                      CountdownRow{-0.01f, "x", ""}, CountdownRow{12.4f, "", "12"}));

TEST_F(RaceClockTest, CountdownRunsOnlyInGameAndShowsEachTextForItsSpan) {
  frames(1);
  EXPECT_EQ(gui().starttime->text, "03");
  gui().time = 100.0f;
  setState(MainStates::GAME);
  std::map<std::string, int> framesShown;
  // 240 frames at 60 a second take the countdown from 3 to about -1. The tolerance of two frames
  // below covers rounding at the edges of each span.
  for (int i = 0; i < 60 * 4; ++i) {
    frames(1);
    ++framesShown[gui().starttime->text];
  }
  // "03" half a second, "02" one, "01" half, "GO" one, then nothing.
  EXPECT_NEAR(framesShown["03"], 30, 2);
  EXPECT_NEAR(framesShown["02"], 60, 2);
  EXPECT_NEAR(framesShown["01"], 30, 2);
  EXPECT_NEAR(framesShown["GO"], 60, 2);
  EXPECT_NEAR(framesShown[""], 60, 2);
  setState(MainStates::PAUSE);
  // Read after leaving GAME, so any further change would mean that the countdown runs while
  // paused.
  const float held = gui().Starttime;
  frames(10);
  EXPECT_EQ(gui().Starttime, held);
}

TEST_F(RaceClockTest, ClockRunsInGameAndCallsGameOverAtZero) {
  frames(1);
  gui().time = 0.5f;
  setState(MainStates::GAME);
  frames(1);
  // Fractions of a second are dropped, so the clock already reads zero with nearly half a second
  // left and the race not over.
  EXPECT_EQ(gui().timer->text, "00:00");
  EXPECT_FALSE(active(gui().pannell));
  EXPECT_FALSE(gui().ovee);
  while (gui().time > 0.0f) frames(1);
  EXPECT_TRUE(gui().ovee) << "game over in the first frame at or below zero";
  EXPECT_TRUE(active(gui().LostSPlash));
  frames(5);
  EXPECT_LT(gui().time, 0.0f) << "the clock runs on below zero during the splash";
  EXPECT_EQ(gui().timer->text, "00:00");
}

TEST_F(RaceClockTest, ExactlyZeroAfterTheSubtractionIsTheEnd) {
  frames(1);
  gui().time = 0.25f;
  setState(MainStates::GAME);
  // One frame of a quarter second. 0.25 has an exact binary form, so the subtraction gives exactly
  // zero with no rounding.
  frames(1, 0.25);
  EXPECT_EQ(gui().time, 0.0f);
  EXPECT_TRUE(gui().ovee);
}

TEST_F(RaceClockTest, ClockStandsStillOutsideGameWithPanelShown) {
  frames(1);
  gui().time = 125.7f;
  setState(MainStates::GAME);
  frames(1);
  const std::string shown = gui().timer->text;
  // 125.7 less one frame is about 125.68; the fraction is dropped, leaving 125 seconds, or two
  // minutes and five.
  EXPECT_EQ(shown, "02:05");
  for (MainStates s : {MainStates::PAUSE, MainStates::LEVELCOMPLETE, MainStates::GAMEOVER}) {
    setState(s);
    const float held = gui().time;
    frames(3);
    EXPECT_EQ(gui().time, held);
    EXPECT_EQ(gui().timer->text, shown);
    EXPECT_TRUE(active(gui().pannell));
  }
}

struct TimeRow {
  int32_t seconds;
  std::string text;
};

class TimeString : public RaceClockTest, public ::testing::WithParamInterface<TimeRow> {};

TEST_P(TimeString, MinutesAndSeconds) {
  EXPECT_EQ(scores().GetTimeString(GetParam().seconds), GetParam().text);
}

// Minutes are not carried into hours: 3600 reads 60:00, and 6000 takes a third digit. Negative
// values read as zero.
INSTANTIATE_TEST_SUITE_P(Table, TimeString,
                         ::testing::Values(TimeRow{0, "00:00"}, TimeRow{9, "00:09"},
                                           TimeRow{59, "00:59"}, TimeRow{60, "01:00"},
                                           TimeRow{125, "02:05"}, TimeRow{250, "04:10"},
                                           TimeRow{599, "09:59"}, TimeRow{600, "10:00"},
                                           TimeRow{605, "10:05"}, TimeRow{3600, "60:00"},
                                           TimeRow{6000, "100:00"}, TimeRow{-1, "00:00"},
                                           TimeRow{-125, "00:00"}));

}  // namespace
}  // namespace flow_tests
