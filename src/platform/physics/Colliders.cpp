/*
 * Turns the collider components into shape descriptions and signs them in and out of the scene's
 * physics world. Enabling stores the world pointer and registers the component; disabling or
 * destroying it unregisters through the same leaveWorld. When a shape is asked for, the subclass
 * supplies its unscaled primitive and the base class applies centre and scale, replacing unusable
 * values on the way.
 */
#include "platform/physics/Colliders.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Application.h"

#include <cmath>

namespace platform {

void BoxCollider::describe(Registry& r) {
  r.add<BoxCollider>("BoxCollider")
      .field("size", &BoxCollider::size)
      .field("center", &BoxCollider::center)
      .field("isTrigger", &BoxCollider::isTrigger);
}

void SphereCollider::describe(Registry& r) {
  r.add<SphereCollider>("SphereCollider")
      .field("radius", &SphereCollider::radius)
      .field("center", &SphereCollider::center)
      .field("isTrigger", &SphereCollider::isTrigger);
}

void TerrainCollider::describe(Registry& r) {
  r.add<TerrainCollider>("TerrainCollider");
}

glm::vec3 lossyScale(const SceneObject& object) {
  // Mirrored axes count as positive, since a shape's extents cannot be negative.
  glm::vec3 scale = glm::abs(object.localScale());
  for (const SceneObject* p = object.parent(); p; p = p->parent())
    scale *= glm::abs(p->localScale());
  return scale;
}

Collider::~Collider() {
  leaveWorld();
}

void Collider::onEnable() {
  world_ = scene().physics();
  if (world_) world_->add(*this);
}

void Collider::onDisable() {
  leaveWorld();
}

void Collider::leaveWorld() {
  if (world_) world_->remove(*this);
  // Clearing the pointer makes a second call harmless, as when the destructor runs after
  // onDisable.
  world_ = nullptr;
}

void Collider::reportBadValue(std::string_view what) {
  app().log().error(object().hierarchyPath() + ": " + type().name + " " + std::string(what));
}

ColliderShape Collider::shape() {
  if (!isFinite(center)) {
    reportBadValue("center is not a number; using 0");
    // The default is written back to the field, so the next call finds a valid value and does not
    // log again.
    center = glm::vec3(0.0f);
  }
  ColliderShape s = localShape();
  glm::vec3 scale = lossyScale(object());
  if (!isFinite(scale) || scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) {
    reportBadValue("sits on an object with a zero or broken scale; using 1");
    scale = glm::vec3(1.0f);
  }
  s.centre = center * scale;
  s.halfExtents *= scale;
  // A sphere cannot be stretched, so the largest axis wins: radius 0.5 under scale (2, 1, 3)
  // becomes 1.5.
  s.radius *= std::max(scale.x, std::max(scale.y, scale.z));
  return s;
}

ColliderShape BoxCollider::localShape() {
  // The finite test is needed as well, because NaN compares false with 0 and would pass the other
  // checks.
  if (!isFinite(size) || size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) {
    reportBadValue("size must be positive on every axis; using 1");
    size = glm::vec3(1.0f);
  }
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.halfExtents = size * 0.5f;
  return s;
}

ColliderShape SphereCollider::localShape() {
  if (!std::isfinite(radius) || radius <= 0.0f) {
    reportBadValue("radius must be positive; using 0.5");
    radius = 0.5f;
  }
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  return s;
}

TerrainCollider::~TerrainCollider() {
  leaveWorld();
}

void TerrainCollider::onEnable() {
  world_ = scene().physics();
  if (world_) world_->add(*this);
}

void TerrainCollider::onDisable() {
  leaveWorld();
}

void TerrainCollider::leaveWorld() {
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

}  // namespace platform
