// The total points mirror, the one-time step and the score labels.

#include "score/StaticClass.h"
#include "support/GameSceneFixture.h"

#include <limits>

namespace flow_tests {
namespace {

class ScoreTest : public GameSceneTest {};

// The order inside the step shows here: the store is saved first and the marker set after, so
// after one frame onetimea is 2 in memory while the saved copy still lacks it. The three further
// frames must leave the save count at 1.
TEST_F(ScoreTest, FreshStoreRunsTheOneTimeStepInTheFirstFrame) {
  EXPECT_FALSE(app().prefs().hasKey("onetimea"));
  frames(1);
  EXPECT_EQ(stored("onetimea"), 2);
  EXPECT_EQ(app().prefs().savesWritten(), 1u) << "the store was saved";
  EXPECT_FALSE(app().prefs().readSaved().count("onetimea"))
      << "saved before the marker was written";
  EXPECT_EQ(scores().totalscore, 0);
  EXPECT_EQ(text(scores().totalslevel), "0 $");
  EXPECT_EQ(text(scores().Bestscore1), "0 $");
  frames(3);
  EXPECT_EQ(app().prefs().savesWritten(), 1u) << "never again";
}

struct MarkerRow {
  int32_t stored;
  bool runs;  // the marker becomes 2
};

class OneTimeMarker : public ScoreTest, public ::testing::WithParamInterface<MarkerRow> {};

// Only the per-frame default (9) runs the step; what a finished step stores (2) and anything else
// never do.
TEST_P(OneTimeMarker, RunsTheStepOnlyForNine) {
  const MarkerRow& row = GetParam();
  launch({{"onetimea", row.stored}, {"totalscore", 300}});
  // Counted after launch, so saves made during start-up don't weigh on the comparison below.
  const size_t before = app().prefs().savesWritten();
  frames(3);
  EXPECT_EQ(stored("onetimea"), row.runs ? 2 : row.stored);
  // The row with 9 is left out because its step may save; for 2, 0 and 8 the count must not move.
  if (!row.runs) {
    EXPECT_EQ(app().prefs().savesWritten(), before) << "nothing to save";
  }
  EXPECT_EQ(scores().totalscore, 300) << "the total points are the same before and after";
}

INSTANTIATE_TEST_SUITE_P(Markers, OneTimeMarker,
                         ::testing::Values(MarkerRow{9, true}, MarkerRow{2, false},
                                           MarkerRow{0, false}, MarkerRow{8, false}));

TEST_F(ScoreTest, TotalPointsFollowTheStoreEveryFrame) {
  frames(1);
  // Written straight to the store, past the game's own scoring, so only the per-frame read can
  // bring 12500 into the field and both labels.
  app().prefs().setInt("totalscore", 12500);
  frames(1);
  EXPECT_EQ(scores().totalscore, 12500);
  EXPECT_EQ(text(scores().totalslevel), "12500 $");
  EXPECT_EQ(text(scores().Bestscore1), "12500 $");
}

TEST_F(ScoreTest, RunScoreLabelsHaveAtLeastTwoDigits) {
  frames(1);
  // Halves round away from zero and the padding counts digits without the sign: 2.5 becomes 3 and
  // shows "03", -2.5 shows "-03", while 750 needs no padding. Infinities end at the limits of a
  // 64-bit integer, and NaN shows as zero.
  for (const auto& [score, shown] : std::vector<std::pair<float, std::string>>{
           {0.0f, "00"},
           {7.4f, "07"},
           {750.0f, "750"},
           {1050.0f, "1050"},
           {2.5f, "03"},
           {-2.5f, "-03"},
           // Values only a console `set` gives: held at the ends of the range, never undefined.
           {3.3e38f, "9223372036854775807"},
           {-3.3e38f, "-9223372036854775808"},
           {std::numeric_limits<float>::infinity(), "9223372036854775807"},
           {-std::numeric_limits<float>::infinity(), "-9223372036854775808"},
           {std::numeric_limits<float>::quiet_NaN(), "00"}}) {
    game::StaticClass::Score(app()) = score;
    frames(1);
    EXPECT_EQ(text(scores().DisScore), shown);
    EXPECT_EQ(text(scores().Score), shown);
  }
}

TEST_F(ScoreTest, RunScoreOutlivesAReloadButStartUpResetsIt) {
  frames(1);
  game::StaticClass::Score(app()) = 300.0f;
  reload();
  // Must be read before the next frame, since that frame's start-up sets the score back to 0.
  EXPECT_EQ(game::StaticClass::Score(app()), 300.0f) << "class-wide";
  frames(1);
  EXPECT_EQ(game::StaticClass::Score(app()), 0.0f);
}

}  // namespace
}  // namespace flow_tests
