/*
 * Builds Bullet primitives from collider descriptions and assembles them into a body's shape,
 * shifted so that the centre of mass is the origin.
 */
#include "platform/physics/ShapeBuilder.h"

#include "platform/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace platform {

std::unique_ptr<btCollisionShape> makePrimitive(const ColliderShape& shape) {
  if (shape.kind == ColliderShape::Kind::Sphere)
    return std::make_unique<btSphereShape>(shape.radius);
  return std::make_unique<btBoxShape>(toBt(shape.halfExtents));
}

void BodyShape::build(const std::vector<ColliderShape>& parts, glm::vec3 centreOfMass) {
  // The old compound goes first: it points at the old parts.
  compound_.reset();
  parts_.clear();
  // Bullet's body origin is the centre of mass, so a bare primitive fits only with no offset or
  // rotation.
  const bool lone = parts.size() == 1 && parts.front().centre == centreOfMass &&
                    parts.front().rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (lone) {
    // A lone primitive collides faster than a compound of one.
    parts_.push_back(makePrimitive(parts.front()));
    return;
  }
  // No parts gives an empty compound, and empty() then returns true.
  compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
  for (const ColliderShape& part : parts) {
    parts_.push_back(makePrimitive(part));
    const btTransform at = toBt(part.centre - centreOfMass, part.rotation);
    // The compound keeps only a raw pointer; parts_ owns the primitive and must outlive it.
    compound_->addChildShape(at, parts_.back().get());
  }
}

}  // namespace platform
