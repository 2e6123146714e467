// The race HUD's readouts in the real levels: the time used, the checkpoints passed with their
// chime and flash, the place in a race and the way left to a finish line.

#include "audio/SoundManager.h"
#include "platform/vehicle/WaypointRoute.h"
#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

// Puts the real levels into known race situations and reads the HUD back as the player would see
// it. Cars are placed on route points and checkpoint contacts are delivered directly, so no
// driving is needed; one frame then lets the readouts catch up. race() must come first, because
// the other helpers build their object paths from the level it stores.
const std::string kHud = "Canvas/GameHUD/";

class RaceHudTest : public GameSceneTest {
 protected:
  void race(int n) {
    level_ = "Levels/Level" + std::to_string(n) + "/";
    raceLevel(n);
  }
  bool shown(const std::string& readout) { return object(kHud + readout).activeSelf(); }
  std::string readout(const std::string& name) { return text(kHud + name); }
  platform::SceneObject& car() { return *scene().findWithTag("Player"); }
  glm::vec3 routePoint(size_t i) {
    return object(level_ + "Route").get<platform::WaypointRoute>()->points.at(i);
  }
  // Counts plays since the sound was loaded, so tests compare it before and after a contact
  // instead of expecting a fixed number.
  int chimes() { return game::SoundManager::Instance(app())->s1.at(4)->playCount(); }
  // stoi reads the leading digits and ignores the rest: "0 m to the finish" gives 0. Text that
  // does not start with a number throws.
  int metresLeft() { return std::stoi(readout("Distance")); }

  std::string level_;
};

struct KindRow {
  int level;
  const char* readout;  // the one of the three that shows
  const char* text;     // what it reads at the start
};

class ReadoutByKind : public RaceHudTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(ReadoutByKind, OnlyTheLevelsOwnReadoutShows) {
  race(GetParam().level);
  // The name is made a std::string because comparing two char pointers would compare addresses,
  // not text.
  for (const char* name : {"Checkpoints", "Position", "Distance"})
    EXPECT_EQ(shown(name), std::string(name) == GetParam().readout) << name;
  // Level 2's row leaves the text empty because its distance depends on where the car stands; the
  // finish-line test covers it.
  if (*GetParam().text) {
    EXPECT_EQ(readout(GetParam().readout), GetParam().text);
  }
  // Only "0:03." is compared, so the digits after the point may vary.
  EXPECT_EQ(readout("Elapsed").substr(0, 5), "0:03.") << readout("Elapsed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadoutByKind,
                         ::testing::Values(KindRow{1, "Checkpoints", "0/10"},
                                           KindRow{2, "Distance", ""},
                                           KindRow{3, "Position", "1st of 3"},
                                           KindRow{13, "Checkpoints", "0/10"}));

TEST_F(RaceHudTest, EachCheckpointCountsWithAChimeAndAShortFlash) {
  race(1);
  for (int i = 1; i <= 10; ++i) {
    const int before = chimes();
    scene().deliverContact(object(level_ + "Checkpoints/CP" + std::to_string(i)), car(), true);
    frames(1);
    EXPECT_EQ(readout("Checkpoints"), std::to_string(i) + "/10");
    EXPECT_EQ(chimes(), before + 1) << "gate " << i;
    EXPECT_TRUE(shown("CheckpointFlash"));
    // The tenth gate completes the level, so the loop stops before waiting for its flash to go
    // out.
    if (i == 10) break;
    runFor(1.0);
    EXPECT_FALSE(shown("CheckpointFlash")) << "the flash is short";
  }
  EXPECT_TRUE(gui().iscompletetest) << "the tenth completes the level";
  const int after = chimes();
  scene().deliverContact(object(level_ + "Checkpoints/CP10"), car(), true);
  frames(1);
  EXPECT_EQ(readout("Checkpoints"), "10/10");
  EXPECT_EQ(chimes(), after) << "a gate passed again counts once";
}

// Both opponents start behind. Moving them to points 20 and 25 puts the car third; at point 22 it
// is ahead of one and behind the other, so second; at 40 it leads.
TEST_F(RaceHudTest, ThePlaceInARaceFollowsTheCarsAlongTheRoute) {
  race(3);
  platform::SceneObject& first = object("Cars/Opponent1");
  platform::SceneObject& second = object("Cars/Opponent2");
  first.setPosition(routePoint(20));
  frames(1);
  EXPECT_EQ(readout("Position"), "2nd of 3");
  second.setPosition(routePoint(25));
  frames(1);
  EXPECT_EQ(readout("Position"), "3rd of 3");
  car().setPosition(routePoint(22));
  frames(1);
  EXPECT_EQ(readout("Position"), "2nd of 3");
  car().setPosition(routePoint(40));
  frames(1);
  EXPECT_EQ(readout("Position"), "1st of 3") << "a jump ahead is found along the whole route";
}

TEST_F(RaceHudTest, TheWayToTheFinishLineShrinksToNothingAtIt) {
  race(2);  // a 0.90 km route, its finish 15 m before the end
  // The finish is 15 m before the end of a 900 m route, so at most about 885 m can be left. The
  // bounds are loose because the car's starting place also counts.
  const int atStart = metresLeft();
  EXPECT_GT(atStart, 750);
  EXPECT_LE(atStart, 900);
  EXPECT_EQ(atStart % 10, 0) << "in steps of 10 m";
  car().setPosition(routePoint(30));
  frames(1);
  const int halfway = metresLeft();
  EXPECT_LT(halfway, atStart);
  EXPECT_GT(halfway, 0);
  car().setPosition(object(level_ + "Finish").position());
  frames(1);
  EXPECT_EQ(readout("Distance"), "0 m to the finish");
}

}  // namespace
}  // namespace flow_tests
