/*
 * Handles the car's hazards and its return. A "posc" contact stores the car's position, an "Enemy"
 * contact leads to re after a short delay, and congame puts the car back before con hands it to
 * physics again. The delayed steps are scheduled under the operation names registered in describe,
 * so the two sets of strings must agree.
 */
#include "track/Colliderrrrrover.h"

#include "platform/physics/RigidBody.h"
#include "platform/reflect/Registry.h"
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
      .op<&Colliderrrrrover::re>("re")
      .op<&Colliderrrrrover::congame>("congame")
      .op<&Colliderrrrrover::con>("con");
}

// The two tests are independent: an object carries one tag, so at most one of them applies.
void Colliderrrrrover::onContactEnter(platform::SceneObject& other) {
  if (other.tag() == "posc") savePosition();
  if (other.tag() == "Enemy") schedule("re", kGameOverDelay);
}

// The body turns kinematic even when there is no flow, since only the loseRun call depends on one.
void Colliderrrrrover::re() {
  if (RaceFlow* flow = RaceFlow::of(app())) flow->loseRun();
  setKinematic(true);
}

void Colliderrrrrover::congame() {
  // The position goes to PlayerObject, while the rotation and the kinematic flag apply to the
  // object carrying this component.
  if (platform::SceneObject* car = PlayerObject.get()) car->setPosition(currentposition);
  object().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // A body made kinematic by re stays so for 3 more seconds, which holds the car at the respawn
  // position until con runs.
  schedule("con", kPhysicsBackDelay);
}

void Colliderrrrrover::con() {
  setKinematic(false);
}

// The car's position, not that of the zone touched.
void Colliderrrrrover::savePosition() {
  // Without a car the last saved position is kept.
  if (platform::SceneObject* car = PlayerObject.get()) currentposition = car->position();
}

void Colliderrrrrover::setKinematic(bool kinematic) {
  if (auto* body = object().get<platform::RigidBody>()) body->isKinematic = kinematic;
}

}  // namespace game
