#pragma once
// A body the physics simulation moves. While kinematic it stands still where it is (or goes
// where the game puts it) and pushes others without being pushed; switched back to dynamic it
// starts from rest. The game may move the object at any time: the body then jumps there and
// loses its velocity.
//
// Bodies are meant for objects whose parents stay put: the simulated pose is written back as
// the object's world pose, and a moving parent would drag the object away from its body.

#include "platform/reflect/Registry.h"

namespace platform {

class PhysicsWorld;

class RigidBody : public Component {
 public:
  static void describe(Registry& r);
  ~RigidBody() override;

  static constexpr float kDefaultLinearDamping = 0.05f;
  static constexpr float kDefaultAngularDamping = 0.1f;

  float mass = 1.0f;  // kg
  bool isKinematic = false;
  float linearDamping = kDefaultLinearDamping;  // share of velocity lost per second, 0..1
  float angularDamping = kDefaultAngularDamping;
  glm::vec3 centerOfMass{0.0f};  // in the object's local frame

  void onEnable() override;
  void onDisable() override;

  // Simulated motion after the last physics step (zero without physics).
  glm::vec3 velocity() const { return velocity_; }  // m/s, world frame
  float speed() const { return speed_; }            // m/s
  // Times the body was put somewhere by the game (a teleport or a kinematic switch): whatever
  // integrates its motion starts afresh then.
  uint32_t placements() const { return placements_; }

  // Puts the field values in range, logging what had to change.
  void sanitise();

 private:
  friend class BodyTable;
  void leaveWorld();

  PhysicsWorld* world_ = nullptr;
  glm::vec3 velocity_{0.0f};
  float speed_ = 0.0f;
  uint32_t placements_ = 0;
};

}  // namespace platform
