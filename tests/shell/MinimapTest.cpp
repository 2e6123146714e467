// The HUD's minimap in the real levels: what it shows, and that it turns with the car.

#include "platform/shell/hud/Minimap.h"
#include "support/GameSceneFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace flow_tests {
namespace {

using platform::shell::MapDot;

// Races real levels through the game scene fixture and checks the dots and the road that the
// minimap gathers from them. A test calls race() to enter a level and fill map_, then reads the
// result by kind through count() or dot by dot. When the car is turned the map is gathered anew,
// so the dots match the heading just set.
class MinimapTest : public GameSceneTest {
 protected:
  void race(int n) {
    raceLevel(n);
    ASSERT_TRUE(map_.gather(scene()));
  }
  int count(MapDot::Kind kind) {
    return static_cast<int>(std::count_if(map_.dots().begin(), map_.dots().end(),
                                          [kind](const MapDot& d) { return d.kind == kind; }));
  }
  platform::shell::Minimap map_;
};

// One level and how many dots of each kind it must show: {3, 0, 0, 1, 2} is level 3 with a finish,
// two opponents and no checkpoints.
struct ShownRow {
  int level;
  int next, later, finish, opponents;
};

class MinimapShows : public MinimapTest, public ::testing::WithParamInterface<ShownRow> {};

TEST_P(MinimapShows, TheLevelsGoalsAndOnlyTheOpponentsThatRace) {
  const ShownRow& row = GetParam();
  race(row.level);
  EXPECT_EQ(count(MapDot::Kind::NextCheckpoint), row.next);
  EXPECT_EQ(count(MapDot::Kind::LaterCheckpoint), row.later);
  EXPECT_EQ(count(MapDot::Kind::Finish), row.finish);
  EXPECT_EQ(count(MapDot::Kind::Opponent), row.opponents) << "parked ones are not shown";
  EXPECT_GE(map_.road().size(), 40u) << "the level's whole route";
}

INSTANTIATE_TEST_SUITE_P(Levels, MinimapShows,
                         ::testing::Values(ShownRow{1, 1, 9, 0, 0}, ShownRow{2, 0, 0, 1, 0},
                                           ShownRow{3, 0, 0, 1, 2}));

TEST_F(MinimapTest, TurnsWithTheCarSoThatWhatIsAheadIsUp) {
  race(1);
  platform::SceneObject& car = *scene().findWithTag("Player");
  const glm::vec3 gate = object("Levels/Level1/Checkpoints/CP1").position();
  const glm::vec3 to = gate - car.position();
  const float distance = glm::length(glm::vec2(to.x, to.z));
  // Counted from +z towards +x, so a rotation by yaw about y points the car's +z at the gate.
  const float yaw = std::atan2(to.x, to.z);
  struct Turn {
    float degrees;  // the car's heading from the gate's direction; positive turns it left
    glm::vec2 expected;
  };
  // For a gate 3 along x and 4 along z from the car, distance is 5: ahead shows at (0, 5), behind
  // at (0, -5), and a left turn of 90 degrees puts it on the right, at (5, 0).
  for (const Turn& t : {Turn{0, {0, distance}}, Turn{180, {0, -distance}}, Turn{90, {distance, 0}},
                        Turn{-90, {-distance, 0}}}) {
    car.setRotation(glm::angleAxis(yaw + glm::radians(t.degrees), glm::vec3(0, 1, 0)));
    ASSERT_TRUE(map_.gather(scene()));
    const auto next = std::find_if(map_.dots().begin(), map_.dots().end(), [](const MapDot& d) {
      return d.kind == MapDot::Kind::NextCheckpoint;
    });
    ASSERT_NE(next, map_.dots().end());
    EXPECT_NEAR(next->at.x, t.expected.x, 0.05f) << t.degrees;
    EXPECT_NEAR(next->at.y, t.expected.y, 0.05f) << t.degrees;
  }
}

}  // namespace
}  // namespace flow_tests
