/*
 * Turns pedals and road speed into an engine speed and a force at the wheels. After configure, a
 * step runs shift, engage and driveForce in that order: shift picks the gear and runs the shift
 * timer, engage derives the engine speed through that gear, and driveForce uses both. While the
 * timer runs the clutch is open and the force is zero.
 */
#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kEfficiency = 0.9f;
constexpr float kTopGearRpmShare = 0.85f;  // at top speed
constexpr float kUpshiftShare = 0.9f;
constexpr float kDownshiftShare = 0.42f;
constexpr float kLaunchRpm = 2800.0f;
constexpr float kShiftTime = 0.25f;
constexpr float kStandstill = 0.5f;     // m/s
constexpr float kGovernorBand = 0.03f;  // share of the cap over which the drive fades

struct CurvePoint {
  float rpm;
  float torque;
};
constexpr std::array<CurvePoint, 7> kCurve = {{{0.0f, 0.45f},
                                               {0.15f, 0.6f},
                                               {0.35f, 0.85f},
                                               {0.55f, 1.0f},
                                               {0.75f, 0.97f},
                                               {0.9f, 0.9f},
                                               {1.0f, 0.8f}}};
}  // namespace

float torqueCurve(float rpmFraction) {
  // The negated test sends NaN here too, along with negative input.
  if (!(rpmFraction >= 0.0f)) return kCurve.front().torque;
  if (rpmFraction > 1.0f) return 0.0f;
  for (size_t i = 1; i < kCurve.size(); ++i) {
    if (rpmFraction > kCurve[i].rpm) continue;
    const CurvePoint& a = kCurve[i - 1];
    const CurvePoint& b = kCurve[i];
    // Linear between neighbours: 0.45 lies halfway from 0.35 to 0.55, which gives 0.925.
    return a.torque + (b.torque - a.torque) * (rpmFraction - a.rpm) / (b.rpm - a.rpm);
  }
  return kCurve.back().torque;
}

float governorShare(float speed, float cap) {
  if (!(cap > 0.0f)) return 0.0f;
  // For a cap of 20 m/s the drive is full up to 19.7, half at 20 and gone from 20.3.
  const float fadeEnd = cap * (1.0f + 0.5f * kGovernorBand);
  return std::clamp((fadeEnd - std::abs(speed)) / (kGovernorBand * cap), 0.0f, 1.0f);
}

void Drivetrain::configure(const HandlingProfile& profile, float wheelRadius) {
  profile_ = profile;
  wheelRadius_ = wheelRadius;
  const float topWheelSpeed = profile.topSpeed / wheelRadius;  // rad/s
  const float topEngineSpeed = kTopGearRpmShare * kRedlineRpm * kTwoPi / 60.0f;
  // With 0.4 m wheels, 25 m/s is 62.5 rad/s and 5100 rpm is about 534 rad/s, so a 0.95 top gear
  // needs a final drive near 9.0. Radius and top speed must not be zero.
  finalDrive_ = topEngineSpeed / (topWheelSpeed * kGears.back());
}

void Drivetrain::reset() {
  gear_ = 1;
  rpm_ = kIdleRpm;
  shiftTimer_ = 0.0f;
}

float Drivetrain::overallRatio() const {
  // The gear is never 0, which would index before the array. Reverse has a positive ratio too;
  // driveForce applies the sign.
  const float gear = gear_ < 0 ? kReverseGear : kGears[static_cast<size_t>(gear_ - 1)];
  return gear * finalDrive_;
}

float Drivetrain::shaftRpm(float forwardSpeed) const {
  return std::abs(forwardSpeed) / wheelRadius_ * overallRatio() * 60.0f / kTwoPi;
}

void Drivetrain::shift(float dt, float forwardSpeed, float throttle, float brake, float handbrake) {
  shiftTimer_ = std::max(0.0f, shiftTimer_ - dt);
  const bool standing = std::abs(forwardSpeed) < kStandstill;
  if (gear_ > 0 && standing && brake > 0.1f && throttle < 0.1f && handbrake < 0.5f) {
    gear_ = -1;
    shiftTimer_ = kShiftTime;
    return;
  }
  if (gear_ < 0) {
    // A car still rolling back at 0.5 m/s or faster stays in reverse.
    if (forwardSpeed > -kStandstill && (throttle > 0.1f || handbrake >= 0.5f)) {
      gear_ = 1;
      shiftTimer_ = kShiftTime;
    }
    return;
  }
  if (gear_ > 1 && standing) {
    gear_ = 1;
    return;
  }
  // One shift must finish before the next, so gears are not skipped.
  if (shiftTimer_ > 0.0f) return;
  const float rpm = shaftRpm(forwardSpeed);
  const int top = static_cast<int>(kGears.size());
  // Shifting up from first at 5400 rpm lands near 4170 in second, well above the 2520 that shifts
  // down, so the gearbox does not hunt.
  if (rpm > kUpshiftShare * kRedlineRpm && gear_ < top && throttle > 0.05f) {
    ++gear_;
    shiftTimer_ = kShiftTime;
  } else if (rpm < kDownshiftShare * kRedlineRpm && gear_ > 1) {
    --gear_;
    shiftTimer_ = kShiftTime * 0.6f;
  }
}

void Drivetrain::engage(float forwardSpeed, float pedal) {
  const float shaft = shaftRpm(forwardSpeed);
  pedal = std::clamp(pedal, 0.0f, 1.0f);
  // The clutch slips until the wheels turn the engine at least this fast.
  const float slipping = clutchOpen() ? kIdleRpm : kIdleRpm + (kLaunchRpm - kIdleRpm) * pedal;
  // The ceiling sits above the red line so that torqueCurve can cut the torque there.
  rpm_ = std::clamp(std::max(shaft, slipping), kIdleRpm, kRedlineRpm * 1.05f);
}

float Drivetrain::driveForce(float pedal, float torqueScale) const {
  pedal = std::clamp(pedal, 0.0f, 1.0f);
  if (clutchOpen() || pedal <= 0.0f) return 0.0f;
  const float torque = profile_.peakTorque * torqueCurve(rpm_ / kRedlineRpm) * pedal * torqueScale;
  const float force = torque * overallRatio() * kEfficiency / wheelRadius_;
  return reversing() ? -force : force;
}

}  // namespace platform
