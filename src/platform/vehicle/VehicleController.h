#pragma once
// Drives a car: a Bullet raycast vehicle on the car's RigidBody, with engine, automatic gearbox,
// clutch, brakes, handbrake, speed-dependent steering, a drift model, turbo, engine and tyre
// sounds and simple damage. Switched on and off per car; obeys only while it accepts control.
//
// Its per-frame update runs the input, gearbox, clutch, drift and turbo steps, then the game's
// control overrides, then the sound and damage steps; what the inputs hold at the end of the
// update reaches the wheels. A car that does not accept control is parked: no engine force,
// wheels straight and a holding brake, so it stops and stays stopped.
//
// Inputs come from a live VehicleDriver on the same object, else from the player's controls
// when `playerInput` is set, else they keep what they hold (the console sets them directly).
// Without physics the controller is plain data: the steps run, nothing moves.

#include "platform/reflect/Registry.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/PlayerControls.h"
#include "platform/vehicle/WheelContact.h"
#include "platform/vehicle/WheelLayout.h"
#include "platform/vehicle/WheelVisuals.h"

namespace platform {

class JeepChassis;
class PhysicsWorld;

class VehicleController : public Component {
 public:
  static void describe(Registry& r);
  ~VehicleController() override;

  bool switchedOn = false;
  bool canControl = true;
  float throttleInput = 0.0f;   // 0..1
  float brakeInput = 0.0f;      // 0..1; held on a car at rest it drives backwards
  float handbrakeInput = 0.0f;  // 0..1
  float steerInput = 0.0f;      // -1..1, left negative; larger values are held to full lock
  bool driftingNow = false;
  bool playerInput = false;  // read the player's keys, gamepad and touch controls
  int32_t profile = 1;       // built-in handling, jeep 1..5
  bool turbo = false;        // more torque and a little more top speed while set

  bool acceptsControl() const { return switchedOn && canControl; }

  int32_t gear() const { return drivetrain_.gear(); }
  float rpm() const { return drivetrain_.rpm(); }
  float speed() const { return speed_; }  // m/s along the car's forward axis
  float speedKmh() const { return speed_ * 3.6f; }
  float damage() const { return damage_; }  // 0..1

  // What each wheel touches, as of the last physics step: front left, front right, rear left,
  // rear right. Any other index, or a car without physics, reports a wheel off the ground.
  static constexpr int kWheelCount = 4;
  const WheelContact& wheelContact(int wheel) const;

  void onEnable() override;
  void onDisable() override;
  void onFrame() override;

  // Steps that control overrides may run again.
  void driftVariablesStep();
  void brakingStep();

 private:
  void inputStep();
  void gearboxStep();
  void clutchStep();
  void driftStep();
  void turboStep();
  void soundStep();
  void damageStep();

  JeepChassis* chassis();
  void applyProfile();
  void readMotion();
  void readContacts();
  void drive();
  void assistDrift();
  void applyGrip(float rearShare);
  void park();
  void steerWheels(float angle);
  float steeringLimit() const;
  float wheelbase() const;
  float massScale() const;
  float pedal() const;
  float governor() const;
  void playOrStop(const char* child, bool play);
  void notePlacement();
  bool reversing() const { return drivetrain_.reversing(); }

  PhysicsWorld* world_ = nullptr;
  JeepChassis* rig_ = nullptr;  // valid for the frame it was looked up in
  WheelLayout wheels_;
  bool wheelsFound_ = false;
  Drivetrain drivetrain_;
  int32_t appliedProfile_ = 0;
  float speed_ = 0.0f;
  float rearSlip_ = 0.0f;  // radians between the rear axle's heading and its motion
  float rearGrip_ = 1.0f;  // share of the profile's grip left at the rear
  float torqueScale_ = 1.0f;
  float topSpeed_ = 0.0f;
  float damage_ = 0.0f;
  glm::vec3 lastVelocity_{0.0f};
  uint32_t lastPlacements_ = 0;
  bool motionKnown_ = false;
  WheelVisuals wheelVisuals_;
  std::array<WheelContact, kWheelCount> contacts_{};
  float steerAngle_ = 0.0f;  // radians at the front wheels, left positive
  float frontBrake_ = 0.0f;  // brake impulses per wheel and step, from the braking step
  float rearBrake_ = 0.0f;
  float groundSpeed_ = 0.0f;        // m/s in any direction
  float surfaceSpeedShare_ = 1.0f;  // of the top speed, on the ground under the wheels
};

}  // namespace platform
