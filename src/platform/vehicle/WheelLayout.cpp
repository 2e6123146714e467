/*
 * Works out a car's wheel layout in two layers: four default centres taken from the box collider,
 * then, corner by corner, the placement of the matching wheel child where there is one. A car with
 * only some of those children therefore gets a mix of both.
 */
#include "platform/vehicle/WheelLayout.h"

#include "platform/physics/Colliders.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {

constexpr std::array<const char*, 4> kNames = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};

// Corners of the collider box (or of a jeep-sized box), a little in from its ends.
std::array<glm::vec3, 4> defaultCentres(const SceneObject& car) {
  glm::vec3 size(1.9f, 1.1f, 4.0f);
  glm::vec3 centre(0.0f);
  if (const auto* box = car.get<BoxCollider>()) {
    size = box->size;
    centre = box->center;
  }
  const float x = size.x * 0.5f;
  // Half a wheel radius above the underside of the box: without a collider that is 0 - 0.55 + 0.2
  // = -0.35.
  const float y = centre.y - size.y * 0.5f + WheelLayout::kRadius * 0.5f;
  const float z = size.z * 0.34f;
  return {{{centre.x - x, y, centre.z + z},
           {centre.x + x, y, centre.z + z},
           {centre.x - x, y, centre.z - z},
           {centre.x + x, y, centre.z - z}}};
}

glm::mat4 localMatrix(const SceneObject& o) {
  return glm::translate(glm::mat4(1.0f), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
         glm::scale(glm::mat4(1.0f), o.localScale());
}

}  // namespace

WheelLayout findWheels(const SceneObject& car) {
  WheelLayout layout;
  const std::array<glm::vec3, 4> defaults = defaultCentres(car);
  const SceneObject* holder = car.child("Wheels");
  for (size_t i = 0; i < kNames.size(); ++i) {
    WheelSpot& spot = layout.wheels[i];
    spot.front = i < 2;
    spot.centre = defaults[i];
    const SceneObject* wheel = holder ? holder->child(kNames[i]) : nullptr;
    if (!wheel) continue;
    // The wheel's position is relative to its holder, so the holder's own offset, rotation and
    // scale must be applied to reach the car's frame.
    spot.centre = glm::vec3(localMatrix(*holder) * glm::vec4(wheel->localPosition(), 1.0f));
    spot.visual = ObjectRef(*wheel);
    spot.restRotation = wheel->localRotation();
  }
  return layout;
}

}  // namespace platform
