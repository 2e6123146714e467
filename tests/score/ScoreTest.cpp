// The total points mirror, the one-time step and the score labels.

#include "score/StaticClass.h"
#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

class ScoreTest : public GameSceneTest {};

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

TEST_F(ScoreTest, AStoredNineRunsItOnce) {
  launch({{"onetimea", 9}, {"totalscore", 300}});
  frames(1);
  EXPECT_EQ(stored("onetimea"), 2);
  EXPECT_EQ(scores().totalscore, 300) << "the total points are the same before and after";
}

TEST_F(ScoreTest, AnyOtherStoredMarkerNeverRunsIt) {
  launch({{"onetimea", 2}});
  const size_t before = app().prefs().savesWritten();
  frames(3);
  EXPECT_EQ(app().prefs().savesWritten(), before);
}

TEST_F(ScoreTest, TotalPointsFollowTheStoreEveryFrame) {
  frames(1);
  app().prefs().setInt("totalscore", 12500);
  frames(1);
  EXPECT_EQ(scores().totalscore, 12500);
  EXPECT_EQ(text(scores().totalslevel), "12500 $");
  EXPECT_EQ(text(scores().Bestscore1), "12500 $");
}

TEST_F(ScoreTest, RunScoreLabelsHaveAtLeastTwoDigits) {
  frames(1);
  for (const auto& [score, shown] : std::vector<std::pair<float, std::string>>{
           {0.0f, "00"}, {7.4f, "07"}, {750.0f, "750"}, {1050.0f, "1050"}, {2.5f, "03"}}) {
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
  EXPECT_EQ(game::StaticClass::Score(app()), 300.0f) << "class-wide";
  frames(1);
  EXPECT_EQ(game::StaticClass::Score(app()), 0.0f);
}

}  // namespace
}  // namespace flow_tests
