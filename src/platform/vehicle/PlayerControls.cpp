#include "platform/vehicle/PlayerControls.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kSteerRate = 3.0f;   // full lock in a third of a second
constexpr float kCentreRate = 5.0f;  // back to straight a little faster

float held(const Input& input, Key a, Key b) {
  return input.held(a) || input.held(b) ? 1.0f : 0.0f;
}

float ramp(float from, float to, float dt) {
  const bool centring = to == 0.0f || (from != 0.0f && (to > 0.0f) != (from > 0.0f));
  const float step = (centring ? kCentreRate : kSteerRate) * dt;
  return from + std::clamp(to - from, -step, step);
}

}  // namespace

DrivingInputs readPlayerControls(const Input& input, const DrivingInputs& current, float dt) {
  const AnalogInput& pad = input.analog();
  const float keySteer = held(input, Key::Right, Key::D) - held(input, Key::Left, Key::A);
  DrivingInputs next;
  next.throttle = held(input, Key::Up, Key::W);
  next.brake = held(input, Key::Down, Key::S);
  next.handbrake = input.held(Key::Space) ? 1.0f : 0.0f;
  const float from = std::clamp(current.steer, -1.0f, 1.0f);
  next.steer = ramp(from, keySteer, dt);
  if (pad.active) {
    next.throttle = std::max(next.throttle, std::clamp(pad.throttle, 0.0f, 1.0f));
    next.brake = std::max(next.brake, std::clamp(pad.brake, 0.0f, 1.0f));
    if (pad.handbrake) next.handbrake = 1.0f;
    // A stick or touch slider is smooth already; keys still win when both are used.
    if (keySteer == 0.0f)
      next.steer = std::isfinite(pad.steer) ? std::clamp(pad.steer, -1.0f, 1.0f) : 0.0f;
  }
  return next;
}

}  // namespace platform
