/*
 * Gives each collider without a body its own Bullet object, built once on joining and moved when
 * its scene object moves. Each record owns the shape and the object, while Bullet's world only
 * points at them, so an object leaves the world before its record is freed. Every change raises
 * the version, by which others can tell that what they derived from the table is stale.
 */
#include "platform/physics/StaticTable.h"

#include "platform/physics/CollisionGroups.h"
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>

namespace platform {

StaticTable::~StaticTable() {
  for (auto& r : records_) world_.removeCollisionObject(r->body.get());
}

bool StaticTable::contains(const Collider& collider) const {
  return std::any_of(records_.begin(), records_.end(),
                     [&](const auto& r) { return r->collider == &collider; });
}

void StaticTable::add(Collider& collider) {
  // PhysicsWorld::arrange adds every collider without a carrier again on each pass, so a repeat
  // must change nothing.
  if (contains(collider)) return;
  auto r = std::make_unique<Record>();
  const ColliderShape shape = collider.shape();
  r->collider = &collider;
  r->pose.object = &collider.object();
  r->pose.centre = shape.centre;
  r->shape = makePrimitive(shape);
  r->body = std::make_unique<btCollisionObject>();
  r->body->setCollisionShape(r->shape.get());
  r->body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  r->pose.place(*r->body);
  world_.addCollisionObject(r->body.get(), collision::kStatic, collision::kStaticMask);
  // Sleeping statics keep Bullet from recomputing their bounds every step.
  r->body->forceActivationState(ISLAND_SLEEPING);
  records_.push_back(std::move(r));
  ++version_;
}

void StaticTable::remove(const Collider& collider) {
  auto it = std::find_if(records_.begin(), records_.end(),
                         [&](const auto& r) { return r->collider == &collider; });
  if (it == records_.end()) return;
  world_.removeCollisionObject((*it)->body.get());
  records_.erase(it);
  ++version_;
}

void StaticTable::followScene() {
  for (auto& r : records_) {
    if (!r->pose.follow(*r->body)) continue;
    // The world does not refresh the bounds of sleeping objects when it steps, so without this
    // call the broadphase would keep the old place.
    world_.updateSingleAabb(r->body.get());
    ++version_;
  }
}

}  // namespace platform
