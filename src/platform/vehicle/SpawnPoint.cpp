/*
 * Puts a car where a marker stands, turned the way the marker faces, each time the spawn point is
 * enabled. Without a car set, nothing happens.
 */
#include "platform/vehicle/SpawnPoint.h"

#include <cmath>

namespace platform {

void SpawnPoint::describe(Registry& r) {
  r.add<SpawnPoint>("SpawnPoint").field("car", &SpawnPoint::car);
}

void SpawnPoint::onEnable() {
  if (SceneObject* target = car.get()) placeCarAt(*target, object());
}

// Only the heading is kept, so a tilted marker still gives an upright car.
void placeCarAt(SceneObject& car, const SceneObject& marker) {
  placeCar(car, marker.position(), headingOf(marker));
}

void placeCar(SceneObject& car, glm::vec3 position, float heading) {
  car.setPosition(position);
  // A NaN heading would spoil the whole rotation, so it becomes zero.
  car.setRotation(glm::angleAxis(std::isfinite(heading) ? heading : 0.0f, glm::vec3(0, 1, 0)));
}

float headingOf(const SceneObject& object) {
  const glm::vec3 forward = object.forward();
  // Facing straight up or down leaves no heading to measure. Otherwise +z gives 0 and +x a quarter
  // turn.
  return std::abs(forward.x) + std::abs(forward.z) > 1e-6f ? std::atan2(forward.x, forward.z)
                                                           : 0.0f;
}

}  // namespace platform
