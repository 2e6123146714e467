#pragma once
// Trigger volumes: Bullet ghost objects that follow their object and track which bodies
// (dynamic or kinematic) overlap them. Each change of overlap becomes one enter or one exit.

#include "platform/physics/Colliders.h"
#include "platform/physics/FollowedPose.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class BodyTable;

struct ContactChange {
  uint64_t trigger = 0;  // serials of the volume's collider and of the body
  uint64_t body = 0;
  bool enter = true;
};

class TriggerTable {
 public:
  explicit TriggerTable(btDiscreteDynamicsWorld& world) : world_(world) {}
  ~TriggerTable();
  TriggerTable(const TriggerTable&) = delete;
  TriggerTable& operator=(const TriggerTable&) = delete;

  void add(Collider& collider, uint64_t serial);
  void remove(const Collider& collider);
  // A body that leaves the world is forgotten without an exit.
  void forgetBody(uint64_t bodySerial);
  SceneObject* objectOf(uint64_t triggerSerial) const;
  // Follows objects that the game moved (their parents included).
  void followScene();
  // Overlaps now against those of the last call: exits, then enters, volume by volume. The
  // list is reused by the next call.
  const std::vector<ContactChange>& collectChanges();

  size_t size() const { return records_.size(); }

 private:
  struct Record {
    const Collider* collider = nullptr;
    FollowedPose pose;
    uint64_t serial = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btGhostObject> ghost;
    std::vector<uint64_t> inside;  // body serials, sorted
  };
  void overlapping(Record& record, std::vector<uint64_t>& now);
  bool touches(btGhostObject& ghost, btCollisionObject& body);

  btDiscreteDynamicsWorld& world_;
  std::vector<std::unique_ptr<Record>> records_;
  std::vector<uint64_t> now_;  // scratch lists kept for their capacity
  std::vector<ContactChange> changes_;
};

}  // namespace platform
