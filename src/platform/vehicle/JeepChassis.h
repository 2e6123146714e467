#pragma once
// The Bullet side of a car: a raycast vehicle on the car's rigid body, four wheels on springs,
// with rolling resistance added each step. The controller sets engine force, brakes, steering
// and grip per wheel; Bullet does the rest.

#include "platform/vehicle/WheelLayout.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <array>

namespace platform {

class GroundIndex;
class PhysicsWorld;

// Finds the ground under a wheel: anything solid except the car itself and trigger volumes.
// Where nothing but the terrain is in reach, only the terrain is asked.
class GroundRaycaster : public btVehicleRaycaster {
 public:
  GroundRaycaster(btCollisionWorld& world, const GroundIndex& ground, const btCollisionObject& self)
      : world_(world), ground_(ground), self_(self) {}
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld& world_;
  const GroundIndex& ground_;
  const btCollisionObject& self_;
};

// Holds the raycaster so that it is built before the vehicle that uses it.
struct GroundRaycasterHolder {
  GroundRaycaster raycaster;
};

class JeepChassis : private GroundRaycasterHolder, public btRaycastVehicle {
 public:
  static constexpr float kRestLength = 0.3f;  // m

  // `centreOfMass` is the body's, in the car's local frame (Bullet's body frame sits on it).
  JeepChassis(btRigidBody& chassis, PhysicsWorld& world, const WheelLayout& layout,
              glm::vec3 centreOfMass);

  void updateAction(btCollisionWorld* world, btScalar step) override;

  // Tyre friction of one wheel, and the share of the car's weight its ground holds it back by.
  void setGrip(int wheel, float grip);
  void setRollingResistance(int wheel, float share);
  bool onGround() const;

 private:
  void resistRolling(btScalar step);
  void resistRoll(int left, int right, btScalar step);
  void dampRoll(btScalar step);

  std::array<float, 4> rollingResistance_;
};

}  // namespace platform
