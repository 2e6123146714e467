#include "track/Colliderrrrrover.h"

#include "platform/physics/RigidBody.h"
#include "platform/reflect/Registry.h"
#include "platform/vehicle/SpawnPoint.h"
#include "track/Hazard.h"
#include "track/RaceFlow.h"

namespace game {

namespace {
constexpr float kGameOverDelay = 0.5f;
constexpr float kPhysicsBackDelay = 3.0f;
}  // namespace

void Colliderrrrrover::describe(platform::Registry& r, int order) {
  r.add<Colliderrrrrover>("Colliderrrrrover", order)
      .instance(&Colliderrrrrover::Instance)
      .field("PlayerObject", &Colliderrrrrover::PlayerObject)
      .field("currentposition", &Colliderrrrrover::currentposition)
      .field("ispoaitionsaved", &Colliderrrrrover::ispoaitionsaved)
      .field("localrotation", &Colliderrrrrover::localrotation)
      .property<float>("savedHeading",
                       [](const Colliderrrrrover& c) { return glm::degrees(c.savedHeading()); })
      .op<&Colliderrrrrover::re>("re")
      .op<&Colliderrrrrover::congame>("congame")
      .op<&Colliderrrrrover::con>("con");
}

// The two tests are independent: an object carries one tag, so at most one of them applies.
void Colliderrrrrover::onContactEnter(platform::SceneObject& other) {
  if (other.tag() == "posc") savePosition();
  if (other.tag() == "Enemy") {
    lossCause_ = Hazard::causeOf(other);
    schedule("re", kGameOverDelay);
  }
}

void Colliderrrrrover::re() {
  if (RaceFlow* flow = RaceFlow::of(app())) flow->loseRun(lossCause_);
  setKinematic(true);
}

// Moving the car drops its velocity; only its heading comes back, so it lands on its wheels.
void Colliderrrrrover::congame() {
  if (platform::SceneObject* car = PlayerObject.get())
    platform::placeCar(*car, currentposition, savedHeading_);
  schedule("con", kPhysicsBackDelay);
}

void Colliderrrrrover::con() {
  setKinematic(false);
}

// The car's position, not that of the zone touched.
void Colliderrrrrover::savePosition() {
  platform::SceneObject* car = PlayerObject.get();
  if (!car) return;
  currentposition = car->position();
  savedHeading_ = platform::headingOf(*car);
}

void Colliderrrrrover::setKinematic(bool kinematic) {
  if (auto* body = object().get<platform::RigidBody>()) body->isKinematic = kinematic;
}

}  // namespace game
