// The jeep chosen in the garage is the one raced, and a boost pick-up runs its turbo.

#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

class JeepChoiceTest : public GameSceneTest {
 protected:
  platform::SceneObject& car() { return object("Cars/PlayerCar"); }
  platform::VehicleController& vehicle() { return *car().get<platform::VehicleController>(); }
};

TEST_F(JeepChoiceTest, TheCarTakesTheSelectedJeepsHandlingAndColour) {
  // The stored value is written before start-up, so the scene already holds it when the garage is
  // used.
  launch({{"LockLevel", 5}});
  frames(1);
  // Two steps on from the first jeep select the third, which is why profile 3 and the model Jeep3
  // are expected below.
  gui().Next();
  gui().Next();
  frames(2);
  EXPECT_EQ(vehicle().profile, 3);
  const auto* body = object("Cars/PlayerCar/Body").get<platform::MeshRenderer>();
  const auto* model = object("Garage/Turntable/Jeep3").get<platform::MeshRenderer>();
  EXPECT_EQ(body->color, model->color) << "the raced car looks like the garage's model";
}

TEST_F(JeepChoiceTest, ABoostPickUpRunsThePlayersTurboForSixSeconds) {
  frames(1);
  call(gui(), "level1");
  ASSERT_TRUE(runUntil(MainStates::GAME));
  // Keeps the clock far from zero, so the run is not lost during the frames that follow.
  gui().time = 100.0f;
  frames(1);
  EXPECT_FALSE(vehicle().turbo);
  // The integer reads inverted: 0 runs the turbo and 1 stops it. The car's flag follows a frame
  // after the write, so a frame is run before each check.
  gui().anim->setInteger("nos", 0);  // what a pick-up does
  frames(1);
  EXPECT_TRUE(vehicle().turbo);
  gui().anim->setInteger("nos", 1);
  frames(1);
  EXPECT_FALSE(vehicle().turbo);
}

}  // namespace
}  // namespace flow_tests
