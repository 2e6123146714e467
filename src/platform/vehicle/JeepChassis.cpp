#include "platform/vehicle/JeepChassis.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/GroundIndex.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainTable.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kStiffness = 30.0f;  // per unit of chassis mass, as Bullet counts it
constexpr float kCompressionDamping = 2.6f;
constexpr float kRelaxationDamping = 3.6f;
constexpr float kTravelCm = 22.0f;
constexpr float kRollInfluence = 0.1f;        // keeps side grip from rolling the car over
constexpr float kRollingResistance = 0.015f;  // share of the weight, on a road
constexpr float kAntiRollStiffness = 25.0f;   // per unit of chassis mass, like the springs
constexpr float kRollDamping = 4.0f;          // share of the roll rate taken out per second
constexpr float kUprightFreeLean = 0.45f;     // radians of lean left to the terrain
constexpr float kUprightRecovery = 12.0f;     // rad/s of righting spin gained per second and radian

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
  GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject& self)
      : ClosestRayResultCallback(from, to), self_(self) {
    m_collisionFilterMask = collision::kGroundRayMask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &self_ || !object->hasContactResponse()) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  const btCollisionObject& self_;
};

btRaycastVehicle::btVehicleTuning suspension(const btRigidBody& chassis) {
  btRaycastVehicle::btVehicleTuning t;
  t.m_suspensionStiffness = kStiffness;
  t.m_suspensionCompression = kCompressionDamping;
  t.m_suspensionDamping = kRelaxationDamping;
  t.m_maxSuspensionTravelCm = kTravelCm;
  t.m_frictionSlip = 1.0f;
  const float mass = chassis.getInvMass() > 0.0f ? 1.0f / chassis.getInvMass() : 1.0f;
  t.m_maxSuspensionForce = mass * PhysicsWorld::kGravity * 3.0f;  // a hard landing, per wheel
  return t;
}

}  // namespace

void* GroundRaycaster::castRay(const btVector3& from, const btVector3& to,
                               btVehicleRaycasterResult& result) {
  GroundRay ray(from, to, self_);
  const GroundIndex::Reach reach = ground_.reach(from, to, self_);
  if (!reach.decided) {
    world_.rayTest(from, to, ray);
  } else if (reach.terrain) {
    TerrainTable::rayTest(*reach.terrain, from, to, ray);
  }
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

JeepChassis::JeepChassis(btRigidBody& chassis, PhysicsWorld& world, const WheelLayout& layout,
                         glm::vec3 centreOfMass)
    : GroundRaycasterHolder{GroundRaycaster(world.bullet(), world.ground(), chassis)},
      btRaycastVehicle(suspension(chassis), &chassis, &raycaster) {
  rollingResistance_.fill(kRollingResistance);
  setCoordinateSystem(0, 1, 2);  // x across, y up, z forward
  chassis.setActivationState(DISABLE_DEACTIVATION);
  const btVehicleTuning tuning = suspension(chassis);
  // Springs hold the wheels at their rest spot when the car stands on them.
  const float sag = PhysicsWorld::kGravity / (4.0f * kStiffness);
  for (const WheelSpot& spot : layout.wheels) {
    const glm::vec3 connection =
        spot.centre + glm::vec3(0.0f, kRestLength - sag, 0.0f) - centreOfMass;
    btWheelInfo& wheel = addWheel(toBt(connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                  kRestLength, WheelLayout::kRadius, tuning, spot.front);
    wheel.m_rollInfluence = kRollInfluence;
  }
  resetSuspension();
}

void JeepChassis::updateAction(btCollisionWorld* world, btScalar step) {
  (void)world;
  // A kinematic or static chassis is moved by the game; the wheels have nothing to push.
  if (getRigidBody()->getInvMass() <= 0.0f) return;
  resistRolling(step);
  updateVehicle(step);
  resistRoll(0, 1, step);
  resistRoll(2, 3, step);
  dampRoll(step);
}

// Anti-roll bar: the more compressed wheel of an axle lifts its side, the other one pulls its
// side down, so the body leans less over bumps and in turns.
void JeepChassis::resistRoll(int left, int right, btScalar step) {
  btWheelInfo& a = getWheelInfo(left);
  btWheelInfo& b = getWheelInfo(right);
  if (!a.m_raycastInfo.m_isInContact || !b.m_raycastInfo.m_isInContact) return;
  btRigidBody& body = *getRigidBody();
  const float difference = b.m_raycastInfo.m_suspensionLength - a.m_raycastInfo.m_suspensionLength;
  const float impulse = kAntiRollStiffness * difference * step / body.getInvMass();
  const btVector3 up = body.getWorldTransform().getBasis().getColumn(1);
  const btVector3& centre = body.getCenterOfMassPosition();
  body.applyImpulse(up * impulse, a.m_raycastInfo.m_hardPointWS - centre);
  body.applyImpulse(up * -impulse, b.m_raycastInfo.m_hardPointWS - centre);
}

// Driving aid: takes some of the spin about the car's long axis out, and past a steep lean
// eases the car back upright, which keeps bumps and slides from rolling it over.
void JeepChassis::dampRoll(btScalar step) {
  btRigidBody& body = *getRigidBody();
  const btVector3 forward = getForwardVector();
  const btVector3 spin = body.getAngularVelocity();
  float rollRate = spin.dot(forward) * std::min(1.0f, kRollDamping * step);
  // Leaning right (towards -x) tips the car's x axis up; righting it spins about +forward.
  const float lean =
      std::asin(std::clamp(body.getWorldTransform().getBasis().getColumn(0).y(), -1.0f, 1.0f));
  const float excess = std::abs(lean) - kUprightFreeLean;
  if (excess > 0.0f) rollRate += (lean > 0.0f ? 1.0f : -1.0f) * kUprightRecovery * excess * step;
  body.setAngularVelocity(spin - forward * rollRate);
}

// Each wheel on the ground carries a quarter of the weight and its own ground's resistance.
void JeepChassis::resistRolling(btScalar step) {
  btRigidBody& body = *getRigidBody();
  if (body.getInvMass() <= 0.0f) return;
  float share = 0.0f;
  for (int i = 0; i < getNumWheels(); ++i)
    if (getWheelInfo(i).m_raycastInfo.m_isInContact)
      share += 0.25f * rollingResistance_[static_cast<size_t>(i)];
  if (share <= 0.0f) return;
  const btVector3 forward = getForwardVector();
  const float along = body.getLinearVelocity().dot(forward);
  const float mass = 1.0f / body.getInvMass();
  // Never more than what stops the car, so it does not rock back and forth at rest.
  const float impulse =
      std::min(share * mass * PhysicsWorld::kGravity * step, std::abs(along) * mass);
  body.applyCentralImpulse(forward * (along > 0.0f ? -impulse : impulse));
}

void JeepChassis::setGrip(int wheel, float grip) {
  if (wheel >= 0 && wheel < getNumWheels()) getWheelInfo(wheel).m_frictionSlip = grip;
}

void JeepChassis::setRollingResistance(int wheel, float share) {
  if (wheel >= 0 && wheel < static_cast<int>(rollingResistance_.size()))
    rollingResistance_[static_cast<size_t>(wheel)] = share;
}

bool JeepChassis::onGround() const {
  for (int i = 0; i < getNumWheels(); ++i)
    if (getWheelInfo(i).m_raycastInfo.m_isInContact) return true;
  return false;
}

}  // namespace platform
