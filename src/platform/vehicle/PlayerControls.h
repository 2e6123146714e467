#pragma once
// The player's driving controls: keys held (Up/W throttle, Down/S brake, Left/A and Right/D
// steer, Space handbrake) together with the window's gamepad or touch input. Key steering
// ramps towards full lock rather than jumping there.

#include "platform/runtime/Input.h"

namespace platform {

struct DrivingInputs {
  float throttle = 0.0f;   // 0..1
  float brake = 0.0f;      // 0..1
  float handbrake = 0.0f;  // 0..1
  float steer = 0.0f;      // -1..1, left negative
};

// `current` holds last frame's inputs; the steering ramps from there over `dt` seconds.
DrivingInputs readPlayerControls(const Input& input, const DrivingInputs& current, float dt);

}  // namespace platform
