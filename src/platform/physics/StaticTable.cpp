#include "platform/physics/StaticTable.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>

namespace platform {

btTransform colliderPose(const SceneObject& object, glm::vec3 centre) {
  const glm::quat rotation = object.rotation();
  return toBt(object.position() + rotation * centre, rotation);
}

StaticTable::~StaticTable() {
  for (auto& r : records_) world_.removeCollisionObject(r->body.get());
}

bool StaticTable::contains(const Collider& collider) const {
  return std::any_of(records_.begin(), records_.end(), [&](const auto& r) { return r->collider == &collider; });
}

void StaticTable::add(Collider& collider) {
  if (contains(collider)) return;
  auto r = std::make_unique<Record>();
  const ColliderShape shape = collider.shape();
  r->collider = &collider;
  r->object = &collider.object();
  r->centre = shape.centre;
  r->shape = makePrimitive(shape);
  r->body = std::make_unique<btCollisionObject>();
  r->body->setCollisionShape(r->shape.get());
  r->body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  place(*r);
  world_.addCollisionObject(r->body.get(), collision::kStatic, collision::kStaticMask);
  // Sleeping statics keep Bullet from recomputing their bounds every step.
  r->body->forceActivationState(ISLAND_SLEEPING);
  records_.push_back(std::move(r));
}

void StaticTable::remove(const Collider& collider) {
  auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r->collider == &collider; });
  if (it == records_.end()) return;
  world_.removeCollisionObject((*it)->body.get());
  records_.erase(it);
}

void StaticTable::place(Record& r) {
  r.position = r.object->position();
  r.rotation = r.object->rotation();
  if (!isFinite(r.position) || !isFinite(r.rotation)) return;
  r.body->setWorldTransform(colliderPose(*r.object, r.centre));
}

void StaticTable::followScene() {
  for (auto& r : records_) {
    if (r->object->position() == r->position && r->object->rotation() == r->rotation) continue;
    place(*r);
    world_.updateSingleAabb(r->body.get());
  }
}

}  // namespace platform
