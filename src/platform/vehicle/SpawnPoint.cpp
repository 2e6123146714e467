#include "platform/vehicle/SpawnPoint.h"

#include <cmath>

namespace platform {

void SpawnPoint::describe(Registry& r) {
  r.add<SpawnPoint>("SpawnPoint").field("car", &SpawnPoint::car);
}

void SpawnPoint::onEnable() {
  if (SceneObject* target = car.get()) placeCarAt(*target, object());
}

void placeCarAt(SceneObject& car, const SceneObject& marker) {
  // Only the heading is kept, so a tilted marker still gives an upright car.
  const glm::vec3 forward = marker.forward();
  const float heading =
      std::abs(forward.x) + std::abs(forward.z) > 1e-6f ? std::atan2(forward.x, forward.z) : 0.0f;
  car.setPosition(marker.position());
  car.setRotation(glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace platform
