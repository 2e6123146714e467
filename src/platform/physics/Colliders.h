#pragma once
// Collision shapes. On an object with a RigidBody they shape the body; without one they are
// static. A trigger reports contacts instead of colliding.

#include "platform/reflect/Registry.h"

namespace platform {

class BoxCollider : public Component {
 public:
  static void describe(Registry& r);
  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};
  bool isTrigger = false;
};

class SphereCollider : public Component {
 public:
  static void describe(Registry& r);
  float radius = 0.5f;
  glm::vec3 center{0.0f};
  bool isTrigger = false;
};

// Collides with the Terrain on the same object while enabled.
class TerrainCollider : public Component {
 public:
  static void describe(Registry& r);
};

}  // namespace platform
