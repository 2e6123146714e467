#pragma once
// Collision shapes. On an object with a RigidBody, or below one, they shape the body; without
// one they are static and follow the object when the game moves it. A trigger reports contacts with
// bodies instead of colliding. Sizes are read when the collider joins the physics world.

#include "platform/reflect/Registry.h"

namespace platform {

class PhysicsWorld;

// A primitive in the object's local frame, with the object's scale applied.
struct ColliderShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  glm::vec3 halfExtents{0.5f};  // boxes
  float radius = 0.5f;          // spheres
  glm::vec3 centre{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Collider : public Component {
 public:
  ~Collider() override;

  glm::vec3 center{0.0f};
  bool isTrigger = false;

  void onEnable() override;
  void onDisable() override;

  // Replaces sizes that make no sense with safe defaults, logging each once.
  ColliderShape shape();

 protected:
  virtual ColliderShape localShape() = 0;
  void reportBadValue(std::string_view what);

 private:
  void leaveWorld();
  PhysicsWorld* world_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  static void describe(Registry& r);
  glm::vec3 size{1.0f};

 protected:
  ColliderShape localShape() override;
};

class SphereCollider : public Collider {
 public:
  static void describe(Registry& r);
  float radius = 0.5f;

 protected:
  ColliderShape localShape() override;
};

// Collides with the Terrain on the same object while enabled; the shape follows the terrain's
// heights when they change (a road levelling the ground, say).
class TerrainCollider : public Component {
 public:
  static void describe(Registry& r);
  ~TerrainCollider() override;

  void onEnable() override;
  void onDisable() override;

 private:
  void leaveWorld();
  PhysicsWorld* world_ = nullptr;
};

// The object's scale in the world, taken along the parent chain (rotations ignored).
glm::vec3 lossyScale(const SceneObject& object);

}  // namespace platform
