#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BodyTable.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/GroundIndex.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/StaticTable.h"
#include "platform/physics/TerrainTable.h"
#include "platform/physics/TriggerTable.h"
#include "platform/scene/Scene.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <algorithm>

namespace platform {

namespace {

bool touching(btCollisionAlgorithm& algorithm) {
  static btManifoldArray manifolds;  // kept for its capacity
  manifolds.resize(0);
  algorithm.getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i)
    if (manifolds[i]->getNumContacts() > 0) return true;
  return false;
}

// A body that stands clear above the terrain and touched it in no point: Bullet's narrow phase
// would find nothing, so the pair is passed over. Only a pair already set up is, which keeps
// Bullet's contact lists in the order they would have had.
bool clearOfTerrain(btBroadphasePair& pair, const btCollisionObject& a,
                    const btCollisionObject& b) {
  if (!pair.m_algorithm || touching(*pair.m_algorithm)) return false;
  return TerrainTable::clearBelow(a, b) || TerrainTable::clearBelow(b, a);
}

// Trigger volumes only need the broadphase's pairs; contact points for them would be wasted.
void nearPairs(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
               const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (a->getInternalType() == btCollisionObject::CO_GHOST_OBJECT ||
      b->getInternalType() == btCollisionObject::CO_GHOST_OBJECT)
    return;
  if (clearOfTerrain(pair, *a, *b)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

// Bullet's world and the services it runs on; the world is declared last so it goes first.
struct BulletParts {
  // Members are built in this order and destroyed in reverse; the dispatcher points at the
  // configuration, and the world at all the services above it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btGhostPairCallback ghostPairs;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), bullet_(std::make_unique<BulletParts>()) {
  btDiscreteDynamicsWorld& world = bullet_->world;
  world.setGravity(btVector3(0, -kGravity, 0));
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setInternalGhostPairCallback(&bullet_->ghostPairs);
  bullet_->dispatcher.setNearCallback(nearPairs);
  bodies_ = std::make_unique<BodyTable>(world);
  statics_ = std::make_unique<StaticTable>(world);
  terrains_ = std::make_unique<TerrainTable>(world);
  triggers_ = std::make_unique<TriggerTable>(world);
  ground_ = std::make_unique<GroundIndex>(
      world, GroundIndex::Tables{*bodies_, *statics_, *terrains_, *triggers_});
}

PhysicsWorld::~PhysicsWorld() {
  // Everything in Bullet's world leaves it before the world goes.
  ground_.reset();
  triggers_.reset();
  terrains_.reset();
  statics_.reset();
  bodies_.reset();
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
  return bullet_->world;
}

void PhysicsWorld::add(RigidBody& body) {
  // One counter numbers bodies, solid colliders and triggers alike and only goes up, so a serial
  // kept in a contact change cannot match something that joined later.
  bodies_->add(body, nextSerial_++);
  layoutDirty_ = true;
}

void PhysicsWorld::remove(const RigidBody& body) {
  const BodyRecord* record = bodies_->find(body);
  if (!record) return;
  // Must come before the removal, which ends the record that holds the serial.
  triggers_->forgetBody(record->serial);
  bodies_->remove(body);
  layoutDirty_ = true;
}

void PhysicsWorld::add(Collider& collider) {
  const auto same = [&](const ColliderEntry& e) { return e.collider == &collider; };
  if (std::any_of(colliders_.begin(), colliders_.end(), same)) return;
  // The flag is read only here, so changing it on a collider that has joined has no effect until
  // it leaves and joins again.
  if (collider.isTrigger) {
    triggers_->add(collider, nextSerial_++);
    return;
  }
  colliders_.push_back({&collider, nextSerial_++});
  layoutDirty_ = true;
}

void PhysicsWorld::remove(const Collider& collider) {
  // The collider may be a trigger, a static or part of a body, so each place is tried. A body it
  // helped to shape keeps that shape until the next arrange.
  triggers_->remove(collider);
  statics_->remove(collider);
  const size_t before = colliders_.size();
  std::erase_if(colliders_, [&](const ColliderEntry& e) { return e.collider == &collider; });
  if (colliders_.size() != before) layoutDirty_ = true;
}

void PhysicsWorld::add(TerrainCollider& terrain) {
  terrains_->add(terrain);
}
void PhysicsWorld::remove(const TerrainCollider& terrain) {
  terrains_->remove(terrain);
}

btRigidBody* PhysicsWorld::bulletBody(const RigidBody& body) const {
  const BodyRecord* record = bodies_->find(body);
  return record ? record->body.get() : nullptr;
}

btActionInterface* PhysicsWorld::attach(const Component& owner, const RigidBody& chassis,
                                        std::unique_ptr<btActionInterface> action) {
  return bodies_->attach(owner, chassis, std::move(action));
}

btActionInterface* PhysicsWorld::attachment(const Component& owner) const {
  return bodies_->attachment(owner);
}
void PhysicsWorld::detach(const Component& owner) {
  bodies_->detach(owner);
}

void PhysicsWorld::advance(float frameTime) {
  if (!(frameTime > 0.0f)) return;
  accumulator_ += frameTime;
  int steps = 0;
  while (accumulator_ >= kFixedStep && steps < kMaxStepsPerFrame) {
    accumulator_ -= kFixedStep;
    ++steps;
  }
  // Falling too far behind is dropped rather than caught up in a burst.
  if (steps == kMaxStepsPerFrame && accumulator_ > kFixedStep) accumulator_ = 0.0f;
  if (steps == 0) return;

  prepare();
  for (int i = 0; i < steps; ++i) {
    ground_->forgetBodies();
    bullet_->world.stepSimulation(kFixedStep, 0, kFixedStep);
  }
  steps_ += steps;
  bodies_->writeBack();
  deliver(triggers_->collectChanges());
}

// Brings Bullet's world in line with the scene: who is in, what the game moved.
void PhysicsWorld::prepare() {
  if (layoutDirty_) arrange();
  if (bodies_->followScene()) arrange();
  statics_->followScene();
  if (terrains_->followScene()) wakeBodies();
  triggers_->followScene();
  ground_->followStatics();
}

// The body on the object or on the nearest ancestor that has one.
BodyRecord* PhysicsWorld::carrier(const SceneObject& object) const {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (BodyRecord* record = bodies_->onObject(*o)) return record;
  return nullptr;
}

// Solid colliders shape the body that carries them; without one they stand as statics.
void PhysicsWorld::arrange() {
  layoutDirty_ = false;
  for (const auto& record : bodies_->records()) {
    std::vector<ColliderShape> parts;
    std::vector<uint64_t> serials;
    // Walking the colliders in joining order gives the same list of serials for the same set, so
    // an unchanged body is not reshaped. Serials and parts stay parallel.
    for (const ColliderEntry& e : colliders_) {
      if (carrier(e.collider->object()) != record.get()) continue;
      serials.push_back(e.serial);
      parts.push_back(inBodyFrame(*record, *e.collider));
    }
    if (BodyTable::needsReshape(*record, serials))
      bodies_->reshape(*record, parts, std::move(serials));
  }
  for (const ColliderEntry& e : colliders_) {
    // Both calls do nothing if the collider is already where it belongs, so statics that stay are
    // not rebuilt.
    if (carrier(e.collider->object())) {
      statics_->remove(*e.collider);
    } else {
      statics_->add(*e.collider);
    }
  }
}

// A collider below the body's object keeps its pose relative to that object.
ColliderShape PhysicsWorld::inBodyFrame(const BodyRecord& body, Collider& collider) {
  ColliderShape shape = collider.shape();
  const SceneObject& own = collider.object();
  if (&own == body.object) return shape;
  // The offset between the two objects is turned into the body's axes: with an unrotated body at
  // (10, 0, 0) and a collider object at (10, 1, 0) with zero centre, the shape's centre becomes
  // (0, 1, 0).
  const glm::quat toBody = glm::inverse(body.object->rotation());
  shape.centre =
      toBody * (own.position() + own.rotation() * shape.centre - body.object->position());
  shape.rotation = glm::normalize(toBody * own.rotation());
  return shape;
}

void PhysicsWorld::wakeBodies() {
  // A record has no Bullet body until its first reshape.
  for (const auto& record : bodies_->records())
    if (record->body) record->body->activate(true);
}

void PhysicsWorld::deliver(const std::vector<ContactChange>& changes) {
  for (const ContactChange& change : changes) {
    // A callback may have taken either side out of the world; then the change is stale.
    SceneObject* volume = triggers_->objectOf(change.trigger);
    const BodyRecord* body = bodies_->bySerial(change.body);
    if (!volume || !body) continue;
    scene_.deliverContact(*volume, *body->object, change.enter);
  }
}

}  // namespace platform
