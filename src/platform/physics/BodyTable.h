#pragma once
// The rigid bodies of a scene on Bullet's side: built from the colliders of their object,
// teleported when the game moves the object, switched between dynamic and kinematic, and
// written back to their objects after the steps.

#include "platform/physics/ShapeBuilder.h"

#include <BulletDynamics/Dynamics/btActionInterface.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Component;
class RigidBody;
class SceneObject;

struct BodyRecord {
  RigidBody* component = nullptr;
  SceneObject* object = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btRigidBody> body;  // built by the first reshape after joining
  BodyShape shape;
  std::vector<uint64_t> colliders;  // serials of the colliders the shape was built from
  glm::vec3 centreOfMass{0.0f};
  float mass = 0.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.0f;
  bool kinematic = false;
  uint32_t writtenVersion = 0;  // the object's transform version after our own write
  const Component* attachmentOwner = nullptr;
  std::unique_ptr<btActionInterface> attachment;
};

class BodyTable {
 public:
  explicit BodyTable(btDiscreteDynamicsWorld& world) : world_(world) {}
  ~BodyTable();
  BodyTable(const BodyTable&) = delete;
  BodyTable& operator=(const BodyTable&) = delete;

  void add(RigidBody& component, uint64_t serial);
  // Takes the body out of Bullet's world at once, with whatever rides on it.
  void remove(const RigidBody& component);
  BodyRecord* find(const RigidBody& component) const;
  BodyRecord* onObject(const SceneObject& object) const;
  BodyRecord* bySerial(uint64_t serial) const;
  const std::vector<std::unique_ptr<BodyRecord>>& records() const { return records_; }

  // True when the shape no longer matches these colliders or the centre of mass moved.
  static bool needsReshape(const BodyRecord& record, const std::vector<uint64_t>& colliderSerials);
  void reshape(BodyRecord& record, const std::vector<ColliderShape>& parts,
               std::vector<uint64_t> colliderSerials);

  // Before the steps: game moves (teleports), kinematic switches and changed fields. True when
  // a centre of mass moved, which takes a new shape.
  bool followScene();
  // After the steps: simulated poses and velocities back to the objects.
  void writeBack();

  btActionInterface* attach(const Component& owner, const RigidBody& chassis,
                            std::unique_ptr<btActionInterface> action);
  btActionInterface* attachment(const Component& owner) const;
  void detach(const Component& owner);

 private:
  void create(BodyRecord& record);
  void insert(BodyRecord& record);
  void applyMass(BodyRecord& record);
  void applyKinematic(BodyRecord& record);
  void teleport(BodyRecord& record);
  void dropAttachment(BodyRecord& record);
  btTransform objectPose(const BodyRecord& record) const;

  btDiscreteDynamicsWorld& world_;
  std::vector<std::unique_ptr<BodyRecord>> records_;  // in the order bodies joined
};

}  // namespace platform
