#pragma once
// A body the physics simulation moves. While kinematic it stands still where it is (or goes
// where the game puts it) and pushes others without being pushed.

#include "platform/reflect/Registry.h"

namespace platform {

class RigidBody : public Component {
 public:
  static void describe(Registry& r);

  float mass = 1.0f;
  bool isKinematic = false;
  float linearDamping = 0.05f;
  float angularDamping = 0.1f;
  glm::vec3 centerOfMass{0.0f};
};

}  // namespace platform
