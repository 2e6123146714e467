#pragma once
// The built-in handling of the five jeeps: jeep 1 modest, each next one faster, quicker off the
// mark, grippier and with a stronger boost, jeep 5 clearly the fastest. Forces are given for a 1200
// kg jeep and scale with the chassis mass, so a profile feels the same on any body.

#include <array>

namespace platform {

struct HandlingProfile {
  float topSpeed;       // m/s on flat ground
  float peakTorque;     // N m at the crank
  float grip;           // tyre friction coefficient
  float brakeForce;     // N per wheel at full pedal
  float maxSteer;       // lock angle in radians, at a standstill
  float boostTorque;    // torque while the turbo runs, as a share of the usual
  float boostTopSpeed;  // top speed while the turbo runs, as a share of the usual
};

constexpr float kReferenceMass = 1200.0f;  // kg
constexpr int kProfileCount = 5;

// Profiles are numbered 1..5.
bool validProfile(int number);
const HandlingProfile& handlingProfile(int number);

}  // namespace platform
