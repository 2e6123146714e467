#pragma once
// Colliders without a body: fixed in the world, moved only when the game moves their object.

#include "platform/physics/Colliders.h"
#include "platform/physics/FollowedPose.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class StaticTable {
 public:
  explicit StaticTable(btDiscreteDynamicsWorld& world) : world_(world) {}
  ~StaticTable();
  StaticTable(const StaticTable&) = delete;
  StaticTable& operator=(const StaticTable&) = delete;

  bool contains(const Collider& collider) const;
  void add(Collider& collider);
  void remove(const Collider& collider);
  // Follows objects that the game moved (their parents included).
  void followScene();

  size_t size() const { return records_.size(); }
  // Grows whenever a collider joins, leaves or moves.
  uint64_t version() const { return version_; }
  template <class Visit>
  void forEachObject(Visit&& visit) const {
    for (const auto& r : records_) visit(static_cast<const btCollisionObject&>(*r->body));
  }

 private:
  struct Record {
    const Collider* collider = nullptr;
    FollowedPose pose;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> body;
  };

  btDiscreteDynamicsWorld& world_;
  std::vector<std::unique_ptr<Record>> records_;
  uint64_t version_ = 0;
};

}  // namespace platform
