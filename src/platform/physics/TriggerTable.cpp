/*
 * Turns overlaps between trigger volumes and bodies into enter and exit changes. Each volume is a
 * ghost object whose record remembers the serials found inside it at the last collectChanges().
 * That call gathers the present serials through overlapping(), which filters the broadphase's
 * candidates with touches(), and compares the two sorted lists. followScene() moves the ghosts
 * after their objects, and the candidates catch up when the broadphase next works out its pairs.
 */
#include "platform/physics/TriggerTable.h"

#include "platform/physics/BodyTable.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/ShapeBuilder.h"

#include <algorithm>

namespace platform {

namespace {

// Bullet can report contact points for shapes that are still slightly apart. Only a distance of
// zero or less counts: 0.01 does not touch, -0.01 does.
struct AnyTouch : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() <= 0.0f) touching = true;
    return 0;
  }
};

// Climbs from the volume through its parents, so it is true for the body's own object and for one
// at any depth below it.
bool carries(const SceneObject& body, const SceneObject& volume) {
  for (const SceneObject* o = &volume; o; o = o->parent())
    if (o == &body) return true;
  return false;
}

}  // namespace

// The world holds plain pointers to the ghosts, so they leave it before the records free them.
TriggerTable::~TriggerTable() {
  for (auto& r : records_) world_.removeCollisionObject(r->ghost.get());
}

// A second add of the same collider is ignored and the first serial stays. The inside list starts
// empty, so a body already in the volume is reported as entering.
void TriggerTable::add(Collider& collider, uint64_t serial) {
  for (const auto& r : records_)
    if (r->collider == &collider) return;
  auto r = std::make_unique<Record>();
  const ColliderShape shape = collider.shape();
  r->collider = &collider;
  r->pose.object = &collider.object();
  r->pose.centre = shape.centre;
  r->serial = serial;
  r->shape = makePrimitive(shape);
  r->ghost = std::make_unique<btGhostObject>();
  r->ghost->setCollisionShape(r->shape.get());
  // Static and asleep, a volume stays out of Bullet's islands and its bounds are only worked
  // out again when the game moves it; its pairs come from the broadphase all the same.
  r->ghost->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                              btCollisionObject::CF_STATIC_OBJECT);
  // Posed before it joins the world, so that its first bounds are right.
  r->pose.place(*r->ghost);
  world_.addCollisionObject(r->ghost.get(), collision::kTrigger, collision::kTriggerMask);
  r->ghost->forceActivationState(ISLAND_SLEEPING);
  records_.push_back(std::move(r));
}

// Bodies still inside get no exit, since their list goes with the record.
void TriggerTable::remove(const Collider& collider) {
  auto it = std::find_if(records_.begin(), records_.end(),
                         [&](const auto& r) { return r->collider == &collider; });
  if (it == records_.end()) return;
  world_.removeCollisionObject((*it)->ghost.get());
  records_.erase(it);
}

// Erasing keeps the order of the rest, which collectChanges() needs for its searches.
void TriggerTable::forgetBody(uint64_t bodySerial) {
  for (auto& r : records_) std::erase(r->inside, bodySerial);
}

// Null when no volume has the serial, as after remove().
SceneObject* TriggerTable::objectOf(uint64_t triggerSerial) const {
  for (const auto& r : records_)
    if (r->serial == triggerSerial) return r->pose.object;
  return nullptr;
}

void TriggerTable::followScene() {
  for (auto& r : records_)
    if (r->pose.follow(*r->ghost)) world_.updateSingleAabb(r->ghost.get());
}

bool TriggerTable::touches(btGhostObject& ghost, btCollisionObject& body) {
  AnyTouch touch;
  world_.contactPairTest(&ghost, &body, touch);
  return touch.touching;
}

// Bullet's broadphase keeps the candidates (bounding boxes that meet); the narrow test decides.
void TriggerTable::overlapping(Record& r, std::vector<uint64_t>& now) {
  now.clear();
  // Bullet fills this list only when the world's pair cache has a btGhostPairCallback.
  btAlignedObjectArray<btCollisionObject*>& candidates = r.ghost->getOverlappingPairs();
  for (int i = 0; i < candidates.size(); ++i) {
    btCollisionObject* other = candidates[i];
    // The user index must be checked before the cast, as other kinds of object do not point to a
    // BodyRecord.
    if (other->getUserIndex() != static_cast<int>(collision::Role::Body)) continue;
    const auto* body = static_cast<const BodyRecord*>(other->getUserPointer());
    if (carries(*body->object, *r.pose.object))
      continue;  // a volume never reports the body it rides on
    if (touches(*r.ghost, *other)) now.push_back(body->serial);
  }
  // Candidates come in no set order; sorting makes the list comparable with the last one and fit
  // for binary search.
  std::sort(now.begin(), now.end());
}

const std::vector<ContactChange>& TriggerTable::collectChanges() {
  changes_.clear();
  for (auto& r : records_) {
    overlapping(*r, now_);
    if (now_ == r->inside) continue;
    // With 3 and 7 inside before and 7 and 9 now, this loop reports an exit for 3 and the next an
    // enter for 9.
    for (uint64_t body : r->inside)
      if (!std::binary_search(now_.begin(), now_.end(), body))
        changes_.push_back({r->serial, body, false});
    for (uint64_t body : now_)
      if (!std::binary_search(r->inside.begin(), r->inside.end(), body))
        changes_.push_back({r->serial, body, true});
    // Only after both loops have read the old list. The swap leaves its storage in now_ for the
    // next volume, and overlapping() clears it first.
    r->inside.swap(now_);
  }
  return changes_;
}

}  // namespace platform
