// Stored values far out of range (an outside writer, a hand-edited file of an older version):
// every reader gets one within its key's range, and points never wrap.

#include "support/GameSceneFixture.h"

#include <limits>

namespace flow_tests {
namespace {

// Launches the game with extreme stored integers and checks both what the scene makes of them and
// what goes back into the store. Each test walks through a table and launches anew with the stored
// values of each row. The first table expects jeeps to end up within 1 to 5 and levels within 1 to
// 15. The second completes level 1 and follows the points into the score fields, the label and the
// saved copy.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class StoredValuesTest : public GameSceneTest {};

struct JeepRow {
  std::map<std::string, int32_t> stored;
  int32_t jeep;   // JeepButtonCounter after start-up
  int32_t level;  // GUIManager.levels after start-up
};

TEST_F(StoredValuesTest, TheGarageAndTheRestartReadJeepsAndLevelsWithinRange) {
  const std::vector<JeepRow> rows = {
      {{{"SelectedPlayerCar", kMin}}, 1, 1},
      {{{"SelectedPlayerCar", kMax}, {"LockLevel", 5}}, 5, 1},
      {{{"SelectedPlayerCar", 0}}, 1, 1},
      {{{"onrestart1", 1}, {"Selectedlevels", 3}, {"SelectedPlayerCar", kMin}}, 1, 3},
      {{{"onrestart1", 1}, {"Selectedlevels", kMin}, {"SelectedPlayerCar", 2}, {"LockLevel", 2}},
       2,
       1},
      {{{"onrestart1", 1},
        {"Selectedlevels", kMax},
        {"SelectedPlayerCar", kMax},
        {"LockLevel", kMax}},
       5,
       15},
  };
  for (const JeepRow& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.stored));
    launch(row.stored);
    frames(2);
    EXPECT_EQ(gui().JeepButtonCounter, row.jeep);
    EXPECT_EQ(gui().levels, row.level);
    if (!row.stored.count("onrestart1")) {
      EXPECT_TRUE(active(gui().grageCarsArray[static_cast<size_t>(row.jeep - 1)]));
      EXPECT_TRUE(active(gui().selection[static_cast<size_t>(row.jeep - 1)]));
    }
    EXPECT_EQ(stored("SelectedPlayerCar"), row.jeep) << "the garage stores what it shows";
  }
}

TEST_F(StoredValuesTest, AFarSelectedJeepSetFromOutsideIsBroughtIntoRange) {
  // As a console `set` of GUIManager.JeepButtonCounter does, in the garage and before a restart.
  for (const int32_t far : {kMin, kMin + 1, -1, 0, 6, kMax}) {
    SCOPED_TRACE(far);
    const int32_t nearest = far < 1 ? 1 : 5;
    launch({{"LockLevel", 5}});  // every jeep owned, so that the restart races the one selected
    frames(1);
    gui().JeepButtonCounter = far;
    frames(1);
    EXPECT_EQ(gui().JeepButtonCounter, nearest);
    EXPECT_EQ(stored("SelectedPlayerCar"), nearest);
    gui().JeepButtonCounter = far;
    call(gui(), "OnRestarttime");
    ASSERT_TRUE(runUntil(MainStates::GAME));
    EXPECT_EQ(gui().JeepButtonCounter, nearest);
  }
}

struct PointsRow {
  int32_t total;  // stored before
  int32_t best;
  int32_t totalAfter;  // after completing level 1 (750 points)
  int32_t bestAfter;
};

TEST_F(StoredValuesTest, PointsAddUpWithoutWrapping) {
  // 2147483000 + 750 would be 103 above kMax, so the total stops at kMax. A total of -5 counts as
  // 0, which gives 750 and not 745.
  const std::vector<PointsRow> rows = {
      {2147483000, 0, kMax, 750},
      {kMax, kMax, kMax, kMax},
      {-5, kMin, 750, 750},
  };
  for (const PointsRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.total) + " points, best " + std::to_string(row.best));
    launch({{"totalscore", row.total}, {"scorepref", row.best}});
    frames(1);
    call(gui(), "level1");
    ASSERT_TRUE(runUntil(MainStates::GAME));
    gui().levelcomplwtwspeeb();
    ASSERT_TRUE(runUntil(MainStates::LEVELCOMPLETE, 3.0));
    frames(1);
    EXPECT_EQ(scores().totalscore, row.totalAfter);
    EXPECT_EQ(stored("totalscore"), row.totalAfter);
    EXPECT_EQ(text(scores().totalslevel), std::to_string(row.totalAfter) + " $");
    EXPECT_EQ(stored("scorepref"), row.bestAfter);
    // Looks at the saved copy, so holding the new total in memory alone is not enough.
    EXPECT_EQ(app().prefs().readSaved()["totalscore"], row.totalAfter);
  }
}

}  // namespace
}  // namespace flow_tests
