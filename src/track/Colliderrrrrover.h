#pragma once
// Sits on the player's car: keeps the respawn spot (the car's position and heading), turns a
// hazard into a game over and puts the car back on the respawn spot when the player continues:
// upright, facing the way it faced there, at rest.

#include "platform/reflect/Registry.h"
#include "platform/scene/InstanceSlot.h"
#include "track/LossCause.h"

namespace game {

class Colliderrrrrover : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static Colliderrrrrover* Instance(platform::Application& app) {
    return platform::instanceOf<Colliderrrrrover>(app);
  }

  platform::ObjectRef PlayerObject;
  glm::vec3 currentposition{0.0f};
  bool ispoaitionsaved = false;
  glm::quat localrotation{1.0f, 0.0f, 0.0f, 0.0f};

  void onCreate() override { platform::registerInstance(*this); }
  void onStart() override { savePosition(); }
  // Keeps where the car is now, and its heading, as the respawn spot.
  void savePosition();
  void onContactEnter(platform::SceneObject& other) override;

  // Runs as the delayed call of a hazard contact.
  void re();
  // The car's part of a continue.
  void congame();
  // Runs as the delayed call of a continue.
  void con();

  float savedHeading() const { return savedHeading_; }  // radians about the up axis

 private:
  void setKinematic(bool kinematic);

  float savedHeading_ = 0.0f;
  LossCause lossCause_ = LossCause::OtherHazard;  // of the hazard touched last
};

}  // namespace game
