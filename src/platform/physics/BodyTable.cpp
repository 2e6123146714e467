/*
 * Keeps a record for each rigid body component and carries state both ways between the scene and
 * the Bullet world. reshape() builds or rebuilds a body from its colliders, followScene() takes in
 * what the game has changed, and writeBack() copies the result of a step to the objects. The
 * transform version saved in a record tells a move made by the game from one written here. Bullet
 * places a body by its centre of mass, so poses are shifted on the way in and out.
 */
#include "platform/physics/BodyTable.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Application.h"

#include <algorithm>

namespace platform {

namespace {

// Without a collider a mass of 10 gives 0.4 * 10 * 0.25 = 1 about each axis, the 2/5 m r² of a
// solid ball with r = 0.5.
btVector3 inertiaOf(const BodyRecord& record, float mass) {
  btVector3 inertia(0, 0, 0);
  if (record.shape.empty()) {
    // No collider: a ball of half a metre stands in, so the body still turns sensibly.
    const float i = 0.4f * mass * 0.25f;
    return {i, i, i};
  }
  record.shape.get()->calculateLocalInertia(mass, inertia);
  return inertia;
}

// The interpolation velocities are cleared too, as writeBack reports the linear one as the body's
// speed.
void comeToRest(btRigidBody& body) {
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
}

}  // namespace

// The world holds plain pointers to bodies and actions that the records own, so both are taken out
// before the records go. The world must therefore outlive the table.
BodyTable::~BodyTable() {
  for (auto& r : records_) {
    dropAttachment(*r);
    if (r->body) world_.removeRigidBody(r->body.get());
  }
}

// Only the record is made here; the body comes with the first reshape, which is why other methods
// test for a null body. A second add of the same component does nothing.
void BodyTable::add(RigidBody& component, uint64_t serial) {
  if (find(component)) return;
  auto record = std::make_unique<BodyRecord>();
  record->component = &component;
  record->object = &component.object();
  record->serial = serial;
  records_.push_back(std::move(record));
}

void BodyTable::remove(const RigidBody& component) {
  auto it = std::find_if(records_.begin(), records_.end(),
                         [&](const auto& r) { return r->component == &component; });
  if (it == records_.end()) return;
  BodyRecord& r = **it;
  dropAttachment(r);
  if (r.body) world_.removeRigidBody(r.body.get());
  records_.erase(it);
}

BodyRecord* BodyTable::find(const RigidBody& component) const {
  for (const auto& r : records_)
    if (r->component == &component) return r.get();
  return nullptr;
}

BodyRecord* BodyTable::onObject(const SceneObject& object) const {
  for (const auto& r : records_)
    if (r->object == &object) return r.get();
  return nullptr;
}

BodyRecord* BodyTable::bySerial(uint64_t serial) const {
  for (const auto& r : records_)
    if (r->serial == serial) return r.get();
  return nullptr;
}

// Serials are compared in sequence, so the same colliders in another order also count as a change.
bool BodyTable::needsReshape(const BodyRecord& record,
                             const std::vector<uint64_t>& colliderSerials) {
  return !record.body || record.colliders != colliderSerials ||
         record.centreOfMass != record.component->centerOfMass;
}

// With no rotation, an object at the origin and a centre of mass at (0, -0.5, 0) put the body at
// (0, -0.5, 0). writeBack and teleport subtract the same offset to get the object's position back.
btTransform BodyTable::objectPose(const BodyRecord& record) const {
  const glm::quat rotation = record.object->rotation();
  const glm::vec3 origin = record.object->position() + rotation * record.centreOfMass;
  return toBt(origin, rotation);
}

void BodyTable::reshape(BodyRecord& record, const std::vector<ColliderShape>& parts,
                        std::vector<uint64_t> colliderSerials) {
  record.component->sanitise();
  record.colliders = std::move(colliderSerials);
  // Has to be worked out before the next line overwrites the old centre.
  const bool centreMoved = record.centreOfMass != record.component->centerOfMass;
  record.centreOfMass = record.component->centerOfMass;
  // The body is out of the world while its shape changes, so no cached contact pair refers to the
  // old one; insert() puts it back.
  if (record.body) world_.removeRigidBody(record.body.get());
  record.shape.build(parts, record.centreOfMass);
  if (!record.body) {
    create(record);
  } else {
    record.body->setCollisionShape(record.shape.get());
    applyMass(record);
    // Bullet's body frame sits on the centre of mass; the object stays where it is.
    if (centreMoved) record.body->setWorldTransform(objectPose(record));
  }
  insert(record);
}

void BodyTable::create(BodyRecord& record) {
  RigidBody& c = *record.component;
  record.mass = c.mass;
  // No motion state is given; writeBack reads the pose from the body itself.
  btRigidBody::btRigidBodyConstructionInfo info(c.mass, nullptr, record.shape.get(),
                                                inertiaOf(record, c.mass));
  info.m_linearDamping = c.linearDamping;
  info.m_angularDamping = c.angularDamping;
  info.m_startWorldTransform = objectPose(record);
  record.body = std::make_unique<btRigidBody>(info);
  // Records sit behind unique_ptr, so this address stays good when the vector grows.
  record.body->setUserPointer(&record);
  record.body->setUserIndex(static_cast<int>(collision::Role::Body));
  record.linearDamping = c.linearDamping;
  record.angularDamping = c.angularDamping;
  record.kinematic = c.isKinematic;
  // Marks the starting pose as known, or followScene would take it for a move and teleport the
  // body.
  record.writtenVersion = record.object->transformVersion();
  applyKinematic(record);
}

// Bullet fixes group and mask when a body is added, so a change of kinematic state means taking
// the body out and inserting it again.
void BodyTable::insert(BodyRecord& record) {
  if (record.kinematic) {
    world_.addRigidBody(record.body.get(), collision::kKinematic, collision::kKinematicMask);
  } else {
    world_.addRigidBody(record.body.get(), collision::kDynamic, collision::kDynamicMask);
  }
}

void BodyTable::applyMass(BodyRecord& record) {
  btRigidBody& body = *record.body;
  if (record.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // setMassProps marks a massless body static; a kinematic one is not.
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(record.mass, inertiaOf(record, record.mass));
  }
  // setMassProps sets only the local inertia; this brings the world-space tensor into line with
  // it.
  body.updateInertiaTensor();
}

void BodyTable::applyKinematic(BodyRecord& record) {
  btRigidBody& body = *record.body;
  applyMass(record);
  comeToRest(body);
  if (record.kinematic) {
    // Kinematic bodies never sleep: the game may move them at any moment.
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
  }
}

// Takes the object's pose as the body's new one, at rest and awake. If the pose is not finite, the
// copy runs the other way and the object goes back to where the body is.
void BodyTable::teleport(BodyRecord& record) {
  btRigidBody& body = *record.body;
  if (!isFinite(record.object->position()) || !isFinite(record.object->rotation())) {
    record.object->app().log().error(
        record.object->hierarchyPath() +
        ": moved to a position that is not a number; left where it was");
    const btTransform& t = body.getWorldTransform();
    const glm::quat rotation = toGlm(t.getRotation());
    record.object->setPosition(toGlm(t.getOrigin()) - rotation * record.centreOfMass);
    record.object->setRotation(rotation);
  } else {
    const btTransform pose = objectPose(record);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
  }
  comeToRest(body);
  body.activate(true);
  // Read after both branches, since putting the object back changes its version as well.
  record.writtenVersion = record.object->transformVersion();
  ++record.component->placements_;
}

// Applies changed mass, damping, kinematic state and position directly. A moved centre of mass is
// only reported through the result, because it needs the shape rebuilt by reshape().
bool BodyTable::followScene() {
  bool reshape = false;
  for (auto& r : records_) {
    if (!r->body) continue;
    RigidBody& c = *r->component;
    reshape |= c.centerOfMass != r->centreOfMass;
    const bool massChanged = c.mass != r->mass;
    const bool dampingChanged =
        c.linearDamping != r->linearDamping || c.angularDamping != r->angularDamping;
    if (massChanged || dampingChanged) {
      c.sanitise();
      r->mass = c.mass;
      r->linearDamping = c.linearDamping;
      r->angularDamping = c.angularDamping;
      r->body->setDamping(c.linearDamping, c.angularDamping);
      // For a kinematic body this keeps Bullet's mass at 0; the new value waits in the record
      // until the body turns dynamic.
      applyMass(*r);
    }
    if (c.isKinematic != r->kinematic) {
      world_.removeRigidBody(r->body.get());
      r->kinematic = c.isKinematic;
      applyKinematic(*r);
      insert(*r);
      ++c.placements_;
    }
    if (r->object->transformVersion() != r->writtenVersion) teleport(*r);
  }
  return reshape;
}

void BodyTable::writeBack() {
  for (auto& r : records_) {
    if (!r->body) continue;
    RigidBody& c = *r->component;
    // The step does not move kinematic or sleeping bodies, so their objects keep their pose and
    // report no speed.
    if (r->kinematic || !r->body->isActive()) {
      c.velocity_ = glm::vec3(0.0f);
      c.speed_ = 0.0f;
      continue;
    }
    const btTransform& t = r->body->getWorldTransform();
    const glm::quat rotation = toGlm(t.getRotation());
    r->object->setPosition(toGlm(t.getOrigin()) - rotation * r->centreOfMass);
    r->object->setRotation(rotation);
    // Saved after both writes; otherwise followScene would see them as a move by the game and
    // bring the body to rest.
    r->writtenVersion = r->object->transformVersion();
    // The velocity the step moved the body with: actions (a car's springs) add impulses after
    // the move that only cancel the next step's gravity.
    c.velocity_ = toGlm(r->body->getInterpolationLinearVelocity());
    c.speed_ = glm::length(c.velocity_);
  }
}

// Needs a body already built by reshape(). The same owner may call again to replace its action;
// when null is returned, the action passed in is destroyed.
btActionInterface* BodyTable::attach(const Component& owner, const RigidBody& chassis,
                                     std::unique_ptr<btActionInterface> action) {
  BodyRecord* r = find(chassis);
  if (!r || !r->body || !action) return nullptr;
  if (r->attachment && r->attachmentOwner != &owner) return nullptr;  // one rider per body
  dropAttachment(*r);
  r->attachmentOwner = &owner;
  r->attachment = std::move(action);
  world_.addAction(r->attachment.get());
  return r->attachment.get();
}

btActionInterface* BodyTable::attachment(const Component& owner) const {
  for (const auto& r : records_)
    if (r->attachmentOwner == &owner) return r->attachment.get();
  return nullptr;
}

void BodyTable::detach(const Component& owner) {
  for (auto& r : records_)
    if (r->attachmentOwner == &owner) dropAttachment(*r);
}

// The world lets go of the action before it is destroyed, and clearing the owner keeps
// attachment() from matching this record.
void BodyTable::dropAttachment(BodyRecord& record) {
  if (!record.attachment) return;
  world_.removeAction(record.attachment.get());
  record.attachment.reset();
  record.attachmentOwner = nullptr;
}

}  // namespace platform
