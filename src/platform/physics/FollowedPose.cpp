/*
 * Keeps a Bullet collision object on its scene object's pose. Placing records the pose and chain
 * version, and following compares against them, cheapest test first, before placing again.
 */
#include "platform/physics/FollowedPose.h"

#include "platform/physics/BulletMath.h"
#include "platform/scene/SceneObject.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace platform {

namespace {
btTransform colliderPose(const SceneObject& object, glm::vec3 centre) {
  const glm::quat rotation = object.rotation();
  return toBt(object.position() + rotation * centre, rotation);
}
}  // namespace

void FollowedPose::place(btCollisionObject& body) {
  chainVersion = object->chainTransformVersion();
  position = object->position();
  rotation = object->rotation();
  if (!isFinite(position) || !isFinite(rotation)) return;
  body.setWorldTransform(colliderPose(*object, centre));
}

bool FollowedPose::follow(btCollisionObject& body) {
  const uint64_t version = object->chainTransformVersion();
  if (version == chainVersion) return false;
  // Stored even if the pose proves unchanged, so a write that moved nothing costs one comparison
  // of poses, not one per call.
  chainVersion = version;
  if (object->position() == position && object->rotation() == rotation) return false;
  place(body);
  return true;
}

}  // namespace platform
