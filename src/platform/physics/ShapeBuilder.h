#pragma once
// Bullet shapes from collider descriptions.

#include "platform/physics/Colliders.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <memory>
#include <vector>

namespace platform {

std::unique_ptr<btCollisionShape> makePrimitive(const ColliderShape& shape);

// The shape of a body: its colliders placed around the centre of mass (the origin of Bullet's
// body frame), in one compound unless a single collider sits right on it.
class BodyShape {
 public:
  void build(const std::vector<ColliderShape>& parts, glm::vec3 centreOfMass);
  btCollisionShape* get() const { return compound_ ? compound_.get() : parts_.front().get(); }
  bool empty() const { return parts_.empty(); }

 private:
  std::vector<std::unique_ptr<btCollisionShape>> parts_;
  std::unique_ptr<btCompoundShape> compound_;
};

}  // namespace platform
