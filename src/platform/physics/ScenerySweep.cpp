/*
 * Sweeps a sphere through Bullet's world and turns the closest hit into a share of the way. Input
 * that cannot be swept counts as a clear way.
 */
#include "platform/physics/ScenerySweep.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace platform {

float clearShareOfSweep(PhysicsWorld& world, glm::vec3 from, glm::vec3 to, float radius) {
  // The negated test also turns away a NaN radius, which `radius <= 0` would let through.
  if (!isFinite(from) || !isFinite(to) || !(radius > 0.0f)) return 1.0f;
  if (glm::distance(from, to) < 1e-4f) return 1.0f;
  const btSphereShape ball(radius);
  const btVector3 start = toBt(from), end = toBt(to);
  btCollisionWorld::ClosestConvexResultCallback hit(start, end);
  // Seen as a moving body would be, but looking only for what stands still.
  hit.m_collisionFilterGroup = collision::kDynamic;
  hit.m_collisionFilterMask = collision::kStatic;
  world.bullet().convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), start),
                                 btTransform(btQuaternion::getIdentity(), end), hit);
  // A sweep of 10 units whose ball first touches after 4 gives 0.4.
  return hit.hasHit() ? static_cast<float>(hit.m_closestHitFraction) : 1.0f;
}

}  // namespace platform
