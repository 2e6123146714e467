#include "platform/vehicle/SpawnPoint.h"

#include <cmath>

namespace platform {

void SpawnPoint::describe(Registry& r) {
  r.add<SpawnPoint>("SpawnPoint").field("car", &SpawnPoint::car);
}

void SpawnPoint::onEnable() {
  SceneObject* target = car.get();
  if (!target) return;
  // Only the heading is kept, so a tilted marker still gives an upright car.
  const glm::vec3 forward = object().forward();
  const float heading =
      std::abs(forward.x) + std::abs(forward.z) > 1e-6f ? std::atan2(forward.x, forward.z) : 0.0f;
  // Moving the object is what tells its body to jump there and drop its velocity.
  target->setPosition(object().position());
  target->setRotation(glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace platform
