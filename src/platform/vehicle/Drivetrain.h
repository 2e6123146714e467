#pragma once
// Engine, clutch and automatic gearbox of a jeep. The engine speed follows the wheels through
// the gear, except that the clutch slips at pull-away and opens while a gear changes. Top gear
// runs short of the red line at the profile's top speed, so turbo has room above it.

#include "platform/vehicle/HandlingProfile.h"

#include <array>

namespace platform {

class Drivetrain {
 public:
  static constexpr float kIdleRpm = 900.0f;
  static constexpr float kRedlineRpm = 6000.0f;

  void configure(const HandlingProfile& profile, float wheelRadius);
  // Back to first gear at idle, as after the car was placed somewhere.
  void reset();

  // Gearbox: shifts up and down by engine speed; the brake pedal held on a car that stands
  // still selects reverse, the throttle (or the handbrake) selects first gear again.
  void shift(float dt, float forwardSpeed, float throttle, float brake, float handbrake);
  // Clutch: engine speed from the wheels, with slip at pull-away and an open clutch mid-shift.
  void engage(float forwardSpeed, float pedal);
  // Force at the wheels (N, negative in reverse) for the accelerator (0..1) and a torque scale.
  float driveForce(float pedal, float torqueScale) const;

  int gear() const { return gear_; }  // -1 reverse, 1..5
  bool reversing() const { return gear_ < 0; }
  float rpm() const { return rpm_; }
  bool clutchOpen() const { return shiftTimer_ > 0.0f; }

 private:
  float overallRatio() const;
  float shaftRpm(float forwardSpeed) const;

  static constexpr std::array<float, 5> kGears = {2.2f, 1.7f, 1.36f, 1.12f, 0.95f};
  static constexpr float kReverseGear = 3.0f;
  HandlingProfile profile_{};
  float wheelRadius_ = 0.4f;
  float finalDrive_ = 1.0f;
  int gear_ = 1;
  float rpm_ = kIdleRpm;
  float shiftTimer_ = 0.0f;
};

// Share of the peak torque at a share of the red line; nothing past the red line (the limiter).
float torqueCurve(float rpmFraction);

// Share of the drive left at `speed` (m/s, either way) under a speed cap: it fades out over a
// few per cent centred a little above the cap, so the car settles on the cap, not short of it.
float governorShare(float speed, float cap);

}  // namespace platform
