#include "platform/vehicle/VehicleController.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Application.h"
#include "platform/vehicle/JeepChassis.h"
#include "platform/vehicle/SurfaceMap.h"
#include "platform/vehicle/VehicleDriver.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kFrontDriveShare = 0.4f;  // four-wheel drive, biased to the rear
constexpr float kFrontBrakeShare = 0.58f;
constexpr float kHandbrakeForce = 4000.0f;     // N per rear wheel: a slide, not a stop
constexpr float kEngineBrakeForce = 250.0f;    // N per wheel with the pedals up
constexpr float kHoldingBrakeForce = 3000.0f;  // N per wheel on a parked car
constexpr float kReverseTopSpeed = 7.0f;       // m/s
constexpr float kSteerGripMargin = 1.3f;       // full steering at speed asks this much of the tyres
constexpr float kDriftMinSpeed = 5.0f;         // m/s
constexpr float kDriftStartSlip = 0.22f;       // radians of rear slip
constexpr float kDriftEndSlip = 0.12f;
constexpr float kDriftRearGrip = 0.7f;
constexpr float kHandbrakeRearGrip = 0.6f;
constexpr float kGripRecovery = 1.5f;      // share of grip regained per second
constexpr float kHandbrakeYawRate = 0.9f;  // rad/s: the most a handbrake turn spins the car
constexpr float kDriftCatch = 2.5f;        // rad/s^2 towards the spin the front wheels ask for
constexpr float kDamagedTopSpeed = 0.9f;   // above half damage
constexpr float kImpactThreshold = 5.0f;   // m/s of velocity change in one frame
constexpr float kDamagePerImpact = 0.04f;  // per m/s beyond the threshold

float unit(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void VehicleController::describe(Registry& r) {
  using V = VehicleController;
  r.add<V>("VehicleController")
      .field("switchedOn", &V::switchedOn)
      .field("canControl", &V::canControl)
      .field("throttleInput", &V::throttleInput)
      .field("brakeInput", &V::brakeInput)
      .field("handbrakeInput", &V::handbrakeInput)
      .field("steerInput", &V::steerInput)
      .field("driftingNow", &V::driftingNow)
      .field("playerInput", &V::playerInput)
      .field("profile", &V::profile)
      .field("turbo", &V::turbo)
      .property<int32_t>("gear", [](const V& c) { return c.gear(); })
      .property<float>("rpm", [](const V& c) { return c.rpm(); })
      .property<float>("speed", [](const V& c) { return c.speed(); })
      .property<float>("speedKmh", [](const V& c) { return c.speedKmh(); })
      .property<float>("damage", [](const V& c) { return c.damage(); })
      .property<std::vector<WheelContact>>("wheelContacts", [](const V& c) {
        return std::vector<WheelContact>(c.contacts_.begin(), c.contacts_.end());
      });
}

VehicleController::~VehicleController() {
  if (world_) world_->detach(*this);
}

void VehicleController::onEnable() {
  world_ = scene().physics();
  motionKnown_ = false;
  applyProfile();
}

void VehicleController::onDisable() {
  if (world_) world_->detach(*this);
  world_ = nullptr;
  rig_ = nullptr;
  contacts_.fill(WheelContact{});  // it reads no wheels while disabled, so it reports none
  playOrStop("Tyres", false);
}

void VehicleController::onFrame() {
  // Read once, before the first frame turns the wheels: their rest pose is the scene's.
  if (!wheelsFound_) {
    wheels_ = findWheels(object());
    wheelsFound_ = true;
  }
  applyProfile();
  rig_ = chassis();
  notePlacement();
  readMotion();
  readContacts();
  if (acceptsControl()) {
    inputStep();
    gearboxStep();
    clutchStep();
    driftStep();
    turboStep();
    for (ControlOverride apply : app().controlOverrides()) apply(*this);
    soundStep();
    damageStep();
    drive();
  } else {
    park();
  }
  wheelVisuals_.update(wheels_, rig_, steerAngle_, acceptsControl() && handbrakeInput > 0.5f);
}

// --- Set-up ------------------------------------------------------------------------------

JeepChassis* VehicleController::chassis() {
  if (!world_) return nullptr;
  if (auto* existing = world_->attachment(*this)) return static_cast<JeepChassis*>(existing);
  const RigidBody* body = object().get<RigidBody>();
  btRigidBody* bulletBody = body ? world_->bulletBody(*body) : nullptr;
  if (!bulletBody) return nullptr;
  auto rig = std::make_unique<JeepChassis>(*bulletBody, *world_, wheels_, body->centerOfMass);
  return static_cast<JeepChassis*>(world_->attach(*this, *body, std::move(rig)));
}

void VehicleController::applyProfile() {
  if (!validProfile(profile)) {
    app().log().error(object().hierarchyPath() + ": VehicleController profile " +
                      std::to_string(profile) + " is not 1..5; using 1");
    profile = 1;
  }
  if (profile == appliedProfile_) return;
  appliedProfile_ = profile;
  drivetrain_.configure(handlingProfile(profile), WheelLayout::kRadius);
  topSpeed_ = handlingProfile(profile).topSpeed;
}

// A car the game put somewhere starts afresh: first gear, springs at rest, no impact felt.
void VehicleController::notePlacement() {
  const RigidBody* body = object().get<RigidBody>();
  if (!body || body->placements() == lastPlacements_) return;
  lastPlacements_ = body->placements();
  drivetrain_.reset();
  motionKnown_ = false;
  rearGrip_ = 1.0f;
  if (rig_) rig_->resetSuspension();
}

void VehicleController::readMotion() {
  if (!rig_) {
    speed_ = groundSpeed_ = rearSlip_ = 0.0f;
    return;
  }
  const btRigidBody& body = *rig_->getRigidBody();
  const btMatrix3x3& basis = body.getWorldTransform().getBasis();
  const btVector3 forward = basis.getColumn(2);
  const btVector3 across = basis.getColumn(0);
  const btVector3 velocity = body.getInterpolationLinearVelocity();  // see RigidBody::velocity
  speed_ = velocity.dot(forward);
  groundSpeed_ = velocity.length();
  // Motion of the rear axle: the body's velocity plus its spin about the centre of mass.
  const btVector3 rearAxle = basis * ((rig_->getWheelInfo(2).m_chassisConnectionPointCS +
                                       rig_->getWheelInfo(3).m_chassisConnectionPointCS) *
                                      0.5f);
  const btVector3 rear = velocity + body.getAngularVelocity().cross(rearAxle);
  rearSlip_ = std::atan2(std::abs(rear.dot(across)), std::max(std::abs(rear.dot(forward)), 1.0f));
}

const WheelContact& VehicleController::wheelContact(int wheel) const {
  static const WheelContact kNone{};
  return wheel >= 0 && wheel < kWheelCount ? contacts_[static_cast<size_t>(wheel)] : kNone;
}

void VehicleController::readContacts() {
  const bool rearLocked = acceptsControl() && handbrakeInput > 0.1f;
  SurfaceMap* map = rig_ ? SurfaceMap::active(scene()) : nullptr;
  float speedShare = 0.0f;
  int grounded = 0;
  for (int i = 0; i < kWheelCount; ++i) {
    WheelContact& contact = contacts_[static_cast<size_t>(i)];
    const btWheelInfo* wheel = rig_ && i < rig_->getNumWheels() ? &rig_->getWheelInfo(i) : nullptr;
    if (!wheel || !wheel->m_raycastInfo.m_isInContact) {
      contact = WheelContact{};
      continue;
    }
    const btWheelInfo::RaycastInfo& ray = wheel->m_raycastInfo;
    const btRigidBody& body = *rig_->getRigidBody();
    const btVector3 motion =
        body.getVelocityInLocalPoint(ray.m_contactPointWS - body.getCenterOfMassPosition());
    const btVector3 along = ray.m_wheelAxleWS.cross(ray.m_contactNormalWS);
    const float sideways = motion.dot(ray.m_wheelAxleWS);
    const float locked = rearLocked && !wheel->m_bIsFrontWheel ? motion.dot(along) : 0.0f;
    contact.onGround = true;
    contact.point = toGlm(ray.m_contactPointWS);
    contact.normal = toGlm(ray.m_contactNormalWS);
    contact.slip = std::sqrt(sideways * sideways + locked * locked);
    contact.surface = map ? map->surfaceAt(contact.point) : SurfaceKind::Road;
    speedShare += surfaceGrip(contact.surface).topSpeedShare;
    ++grounded;
  }
  // In the air the car keeps the pace of the ground it left.
  if (grounded > 0) surfaceSpeedShare_ = speedShare / static_cast<float>(grounded);
}

// Each tyre grips as its profile and its ground let it, the rear ones less while they slide.
void VehicleController::applyGrip(float rearShare) {
  if (!rig_) return;
  const float grip = handlingProfile(profile).grip;
  for (int i = 0; i < kWheelCount; ++i) {
    const SurfaceGrip& ground = surfaceGrip(contacts_[static_cast<size_t>(i)].surface);
    rig_->setGrip(i, grip * ground.grip * (i < 2 ? 1.0f : rearShare));
    rig_->setRollingResistance(i, ground.rollingResistance);
  }
}

float VehicleController::massScale() const {
  const RigidBody* body = object().get<RigidBody>();
  return body && body->mass > 0.0f && std::isfinite(body->mass) ? body->mass / kReferenceMass
                                                                : 1.0f;
}

// --- Steps -------------------------------------------------------------------------------

void VehicleController::inputStep() {
  VehicleDriver* driver = nullptr;
  for (const auto& c : object().components())
    if (auto* d = dynamic_cast<VehicleDriver*>(c.get()); d && d->live()) {
      driver = d;
      break;
    }
  if (driver) {
    driver->drive(*this);
  } else if (playerInput) {
    const DrivingInputs now = readPlayerControls(
        app().input(), {throttleInput, brakeInput, handbrakeInput, steerInput}, frameTime());
    throttleInput = now.throttle;
    brakeInput = now.brake;
    handbrakeInput = now.handbrake;
    steerInput = now.steer;
  }
  throttleInput = unit(throttleInput);
  brakeInput = unit(brakeInput);
  handbrakeInput = unit(handbrakeInput);
  if (!std::isfinite(steerInput)) steerInput = 0.0f;
}

void VehicleController::gearboxStep() {
  drivetrain_.shift(frameTime(), speed_, throttleInput, brakeInput, handbrakeInput);
}

void VehicleController::clutchStep() {
  drivetrain_.engage(speed_, pedal());
}

void VehicleController::driftStep() {
  const float slipLimit = driftingNow ? kDriftEndSlip : kDriftStartSlip;
  driftingNow = groundSpeed_ > kDriftMinSpeed && (handbrakeInput > 0.5f || rearSlip_ > slipLimit);
  driftVariablesStep();
}

// The rear lets go while drifting (more so on the handbrake) and grips again gradually.
void VehicleController::driftVariablesStep() {
  float target = driftingNow ? kDriftRearGrip : 1.0f;
  if (handbrakeInput > 0.5f) target = std::min(target, kHandbrakeRearGrip);
  rearGrip_ =
      target < rearGrip_ ? target : std::min(target, rearGrip_ + kGripRecovery * frameTime());
  applyGrip(rearGrip_);
}

void VehicleController::turboStep() {
  const HandlingProfile& p = handlingProfile(profile);
  torqueScale_ = turbo ? p.boostTorque : 1.0f;
  topSpeed_ =
      p.topSpeed * (turbo ? p.boostTopSpeed : 1.0f) * (damage_ > 0.5f ? kDamagedTopSpeed : 1.0f);
}

void VehicleController::brakingStep() {
  const float toImpulse = massScale() * PhysicsWorld::kFixedStep;
  const float pedalBrake = unit(reversing() ? throttleInput : brakeInput);
  const float axle = 2.0f * handlingProfile(profile).brakeForce * toImpulse * pedalBrake;
  frontBrake_ = axle * kFrontBrakeShare;
  rearBrake_ = axle * (1.0f - kFrontBrakeShare);
  if (pedalBrake == 0.0f && pedal() == 0.0f)
    frontBrake_ = rearBrake_ = kEngineBrakeForce * toImpulse;
  const float handbrake = unit(handbrakeInput);
  if (handbrake > 0.0f) rearBrake_ = std::max(rearBrake_, handbrake * kHandbrakeForce * toImpulse);
  if (!rig_) return;
  for (int i = 0; i < 4; ++i) rig_->setBrake(i < 2 ? frontBrake_ : rearBrake_, i);
}

void VehicleController::soundStep() {
  if (SceneObject* child = object().child("Engine"))
    if (auto* engine = child->get<AudioSource>()) {
      const float share =
          (rpm() - Drivetrain::kIdleRpm) / (Drivetrain::kRedlineRpm - Drivetrain::kIdleRpm);
      engine->pitch = 0.7f + 1.3f * std::clamp(share, 0.0f, 1.05f);
    }
  playOrStop("Tyres", driftingNow);
}

void VehicleController::damageStep() {
  const RigidBody* body = object().get<RigidBody>();
  if (!body) return;
  const glm::vec3 velocity = body->velocity();
  const float change = glm::length(velocity - lastVelocity_);
  lastVelocity_ = velocity;
  if (!motionKnown_) {
    motionKnown_ = true;
    return;
  }
  if (change > kImpactThreshold)
    damage_ = std::min(1.0f, damage_ + (change - kImpactThreshold) * kDamagePerImpact);
}

// --- What reaches the wheels -------------------------------------------------------------

float VehicleController::pedal() const {
  const float accelerator = reversing() ? brakeInput : throttleInput;
  const float stopper = reversing() ? throttleInput : brakeInput;
  return stopper > 0.05f ? 0.0f : unit(accelerator);
}

float VehicleController::governor() const {
  return governorShare(speed_, (reversing() ? kReverseTopSpeed : topSpeed_) * surfaceSpeedShare_);
}

// The steering range narrows with speed to what the tyres can hold, with a little to spare,
// so a full turn at speed runs wide instead of spinning the car.
float VehicleController::steeringLimit() const {
  const HandlingProfile& p = handlingProfile(profile);
  const float v2 = speed_ * speed_;
  if (v2 < 1.0f) return p.maxSteer;
  const float grippable =
      std::atan(wheelbase() * kSteerGripMargin * p.grip * PhysicsWorld::kGravity / v2);
  return std::min(p.maxSteer, grippable);
}

float VehicleController::wheelbase() const {
  const auto& w = wheels_.wheels;
  const float front = (w[0].centre.z + w[1].centre.z) * 0.5f;
  const float rear = (w[2].centre.z + w[3].centre.z) * 0.5f;
  return std::max(front - rear, 0.5f);
}

void VehicleController::drive() {
  brakingStep();
  const float lock = handlingProfile(profile).maxSteer;
  // An override may have left anything in the input; Bullet must never see a NaN.
  const float steer = std::isfinite(steerInput) ? steerInput : 0.0f;
  // Left is negative on the input and positive about the up axis (towards +x, the car's left).
  steerWheels(std::clamp(-steer * steeringLimit(), -lock, lock));
  if (!rig_) return;
  rig_->getRigidBody()->forceActivationState(DISABLE_DEACTIVATION);
  assistDrift();
  const float force = drivetrain_.driveForce(pedal(), torqueScale_) * massScale() * governor();
  const bool rearLocked = handbrakeInput > 0.1f;
  const float front = force * kFrontDriveShare * 0.5f;
  const float rear = rearLocked ? 0.0f : force * (1.0f - kFrontDriveShare) * 0.5f;
  for (int i = 0; i < 4; ++i) rig_->applyEngineForce(i < 2 ? front : rear, i);
}

// Driving aid for slides: a handbrake turn swings the car round at a pace one can steer out of,
// and once the handbrake is off the spin follows the front wheels again, counter-steer included.
void VehicleController::assistDrift() {
  if (!driftingNow) return;
  btRigidBody& body = *rig_->getRigidBody();
  const btVector3 up = body.getWorldTransform().getBasis().getColumn(1);
  const btVector3 spin = body.getAngularVelocity();
  const float yaw = spin.dot(up);
  // Left is positive about the up axis, as the steering angle is; backwards it turns the other way.
  const float asked = speed_ * std::tan(steerAngle_) / wheelbase();
  float wanted = yaw;
  if (handbrakeInput > 0.5f) {
    wanted = std::clamp(yaw, -kHandbrakeYawRate, kHandbrakeYawRate);
  } else {
    const float catchUp = kDriftCatch * frameTime();
    wanted = yaw + std::clamp(asked - yaw, -catchUp, catchUp);
  }
  body.setAngularVelocity(spin + up * (wanted - yaw));
}

void VehicleController::park() {
  drivetrain_.engage(speed_, 0.0f);  // the engine idles along
  steerWheels(0.0f);
  playOrStop("Tyres", false);
  rearGrip_ = 1.0f;
  applyGrip(1.0f);
  if (!rig_) return;
  const float hold = kHoldingBrakeForce * massScale() * PhysicsWorld::kFixedStep;
  for (int i = 0; i < 4; ++i) {
    rig_->applyEngineForce(0.0f, i);
    rig_->setBrake(hold, i);
  }
}

void VehicleController::steerWheels(float angle) {
  steerAngle_ = angle;
  if (!rig_) return;
  rig_->setSteeringValue(angle, 0);
  rig_->setSteeringValue(angle, 1);
}

// --- Presentation ------------------------------------------------------------------------

void VehicleController::playOrStop(const char* child, bool play) {
  SceneObject* holder = object().child(child);
  AudioSource* source = holder ? holder->get<AudioSource>() : nullptr;
  if (!source || source->playing() == play) return;
  if (play) {
    source->play();
  } else {
    source->stop();
  }
}

}  // namespace platform
