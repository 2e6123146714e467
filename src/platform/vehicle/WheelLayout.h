#pragma once
// Where a car's wheels are: the children FrontLeft, FrontRight, RearLeft and RearRight of its
// child "Wheels" when it has them, otherwise the corners of its box collider.

#include "platform/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace platform {

class SceneObject;

struct WheelSpot {
  glm::vec3 centre{0.0f};  // wheel centre at rest, in the car's local frame
  bool front = false;
  ObjectRef visual;  // the child that shows the wheel, if any
  glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct WheelLayout {
  static constexpr float kRadius = 0.4f;  // m
  std::array<WheelSpot, 4> wheels;        // front left, front right, rear left, rear right
};

WheelLayout findWheels(const SceneObject& car);

}  // namespace platform
