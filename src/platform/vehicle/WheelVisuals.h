#pragma once
// Turns a car's wheel children so that a renderer can show them: each spins with the road,
// the front ones steer, and locked wheels stand still.

#include "platform/vehicle/WheelLayout.h"

#include <array>

namespace platform {

class JeepChassis;

class WheelVisuals {
 public:
  // `rig` may be null (no physics): then the wheels only steer. `steer` is the front wheels'
  // angle in radians about the up axis.
  void update(const WheelLayout& layout, const JeepChassis* rig, float steer, bool rearLocked);

 private:
  std::array<float, 4> spin_{};
  std::array<float, 4> lastRotation_{};  // Bullet's wheel rotation at the last update
  const JeepChassis* lastRig_ = nullptr;
};

}  // namespace platform
