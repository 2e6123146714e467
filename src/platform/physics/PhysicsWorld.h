#pragma once
// The physics of one scene, on Bullet. Steps in fixed slices of game time, so nothing moves at
// time scale 0 and the same inputs give the same motion, bit for bit.
//
// Components join in onEnable and leave in onDisable and in their destructor: a scene unload
// destroys components without callbacks, and the world outlives them (see Scene). What joins
// is built into Bullet's world before the next step.
//
// Trigger volumes report a contact when a body (dynamic or kinematic) starts to overlap them
// and again when it stops. A body or volume that leaves the world while they overlap is
// forgotten without an exit, so no callback ever names an object that has gone.

#include <cstdint>
#include <memory>
#include <vector>

class btActionInterface;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace platform {

class BodyTable;
class Collider;
class GroundIndex;
class SceneObject;
struct BodyRecord;
struct ColliderShape;
class Component;
class RigidBody;
class Scene;
class StaticTable;
class TerrainCollider;
class TerrainTable;
class TriggerTable;
struct ContactChange;
struct BulletParts;

class PhysicsWorld {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr int kMaxStepsPerFrame = 8;
  static constexpr float kGravity = 9.81f;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances by the frame's game time in fixed steps and reports trigger contacts.
  void advance(float frameTime);
  int stepsTaken() const { return steps_; }

  void add(RigidBody& body);
  void remove(const RigidBody& body);
  void add(Collider& collider);
  void remove(const Collider& collider);
  void add(TerrainCollider& terrain);
  void remove(const TerrainCollider& terrain);

  // For vehicle handling, which works on Bullet's objects directly.
  btDiscreteDynamicsWorld& bullet();
  // What a wheel's ray can meet, asked before Bullet's world is.
  const GroundIndex& ground() const { return *ground_; }
  // The body's Bullet object, once built; null before and after.
  btRigidBody* bulletBody(const RigidBody& body) const;
  // An action riding on a body (a raycast vehicle). It goes when the body leaves the world or
  // when its owner detaches it; the owner looks it up again each time it needs it.
  btActionInterface* attach(const Component& owner, const RigidBody& chassis,
                            std::unique_ptr<btActionInterface> action);
  btActionInterface* attachment(const Component& owner) const;
  void detach(const Component& owner);

 private:
  struct ColliderEntry {
    Collider* collider;
    uint64_t serial;
  };
  void prepare();
  void arrange();
  BodyRecord* carrier(const SceneObject& object) const;
  static ColliderShape inBodyFrame(const BodyRecord& body, Collider& collider);
  void wakeBodies();
  void deliver(const std::vector<ContactChange>& changes);

  Scene& scene_;
  std::unique_ptr<BulletParts> bullet_;
  std::unique_ptr<BodyTable> bodies_;
  std::unique_ptr<StaticTable> statics_;
  std::unique_ptr<TerrainTable> terrains_;
  std::unique_ptr<TriggerTable> triggers_;
  std::unique_ptr<GroundIndex> ground_;
  std::vector<ColliderEntry> colliders_;  // solid ones, in the order they joined
  uint64_t nextSerial_ = 1;
  bool layoutDirty_ = false;
  float accumulator_ = 0.0f;
  int steps_ = 0;
};

}  // namespace platform
