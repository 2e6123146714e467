/*
 * Works out a profile's figures: three are unit conversions or copies, and the sprint time comes
 * from stepping a drivetrain at full throttle from rest. Each step shifts, engages, then applies
 * the drive less rolling resistance, followed by damping.
 */
#include "platform/vehicle/HandlingFigures.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/Surface.h"
#include "platform/vehicle/WheelLayout.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kTarget = 60.0f / 3.6f;  // m/s
constexpr float kLongest = 60.0f;        // s: a profile slower than this shows 60

float secondsTo(const HandlingProfile& profile, float target) {
  Drivetrain drivetrain;
  drivetrain.configure(profile, WheelLayout::kRadius);
  const float dt = PhysicsWorld::kFixedStep;
  const float rolling = surfaceGrip(SurfaceKind::Road).rollingResistance * PhysicsWorld::kGravity;
  // The damping is a share lost per second; the power spreads it so that one second of steps loses
  // exactly that share.
  const float damping = std::pow(1.0f - RigidBody::kDefaultLinearDamping, dt);
  float speed = 0.0f;
  for (float t = 0.0f; t < kLongest; t += dt) {
    if (speed >= target) return t;
    drivetrain.shift(dt, speed, 1.0f, 0.0f, 0.0f);
    drivetrain.engage(speed, 1.0f);
    const float force = drivetrain.driveForce(1.0f, 1.0f) * governorShare(speed, profile.topSpeed);
    speed = std::max(0.0f, speed + (force / kReferenceMass - rolling) * dt) * damping;
  }
  return kLongest;
}

}  // namespace

HandlingFigures handlingFigures(int number) {
  const HandlingProfile& p = handlingProfile(number);
  // A boost torque of 1.25 shows as 25 per cent.
  return {p.topSpeed * 3.6f, secondsTo(p, kTarget), p.grip, (p.boostTorque - 1.0f) * 100.0f};
}

}  // namespace platform
