// A car that runs into a rock field stops against the rocks, short of the field's middle, and
// the run is lost.

#include "platform/core/Math.h"
#include "support/GameSceneFixture.h"

#include <algorithm>
#include <cmath>

namespace flow_tests {
namespace {

class RockFieldTest : public GameSceneTest {
 protected:
  RockFieldTest() { physics_ = true; }
};

TEST_F(RockFieldTest, TheCarStopsAgainstTheRocksAndTheRunIsLost) {
  frames(1);
  call(gui(), "level2");
  ASSERT_TRUE(runUntil(MainStates::GAME));
  runFor(3.2);
  const glm::vec3 rocks = object("Levels/Level2/Hazards/Rocks2").position();
  platform::SceneObject& car = object("Cars/PlayerCar");
  // 25 m out along the way the car came, facing the field.
  const glm::vec3 away =
      glm::normalize(glm::vec3(car.position().x - rocks.x, 0.0f, car.position().z - rocks.z));
  car.setPosition(rocks + away * 25.0f + glm::vec3(0.0f, 1.5f, 0.0f));
  car.setRotation(platform::lookRotation(-away));
  app().input().setHeld(platform::Key::Up, true);
  float nearest = 1e9f;
  for (int i = 0; i < 60 * 8 && state() == MainStates::GAME; ++i) {
    frames(1);
    const glm::vec3 p = car.position();
    nearest = std::min(nearest, std::hypot(p.x - rocks.x, p.z - rocks.z));
  }
  app().input().setHeld(platform::Key::Up, false);
  EXPECT_GT(nearest, 3.0f) << "drove into the rocks";
  EXPECT_LT(nearest, 7.0f) << "never reached them";
  EXPECT_TRUE(runUntil(MainStates::GAMEOVER));
}

}  // namespace
}  // namespace flow_tests
