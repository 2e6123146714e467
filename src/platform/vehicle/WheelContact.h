#pragma once
// What one wheel of a car touches, as of the last physics step: for the car's handling and for
// whatever shows the car on the ground (dust, skid marks, splashes).

#include "platform/vehicle/Surface.h"

#include <glm/glm.hpp>

#include <tuple>
#include <utility>

namespace platform {

struct WheelContact {
  bool onGround = false;
  glm::vec3 point{0.0f};               // world space, where the tyre meets the ground
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // the ground's, world space
  SurfaceKind surface = SurfaceKind::Road;
  // m/s at which the tyre slides over the ground: sideways, and along it too while the wheel
  // is locked. 0 for a wheel that rolls cleanly or is off the ground.
  float slip = 0.0f;

  static auto recordFields() {
    return std::make_tuple(
        std::pair{"onGround", &WheelContact::onGround}, std::pair{"point", &WheelContact::point},
        std::pair{"normal", &WheelContact::normal}, std::pair{"surface", &WheelContact::surface},
        std::pair{"slip", &WheelContact::slip});
  }
};

}  // namespace platform
