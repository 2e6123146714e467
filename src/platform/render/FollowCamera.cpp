/*
 * Places an object relative to a target: behind it with lag, on a circle round it, or at a fixed
 * offset. The work happens in the after-frame step, once per-frame updates have moved the target,
 * and the pose goes straight to the component's own object. While the target is absent the object
 * keeps its last pose. The two cameras advance on real frame time.
 */
#include "platform/render/FollowCamera.h"

#include "platform/core/Math.h"
#include "platform/physics/ScenerySweep.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace platform {

namespace {
constexpr float kClearance = 0.45f;  // metres between the camera and what it must not enter
}  // namespace

void FollowCamera::describe(Registry& r) {
  r.add<FollowCamera>("FollowCamera")
      .field("target", &FollowCamera::target)
      .field("offset", &FollowCamera::offset)
      .field("lookOffset", &FollowCamera::lookOffset)
      .field("stiffness", &FollowCamera::stiffness);
}

void FollowCamera::afterFrame() {
  SceneObject* t = target.get();
  if (!t) return;
  const glm::quat heading = t->rotation();
  const glm::vec3 base = t->position();
  const glm::vec3 desired = base + heading * offset;
  const float dt = app().clock().realFrameTime;
  // The gap to the wanted place shrinks exponentially with time, so the lag hardly depends on
  // frame rate: stiffness 6 over 1/60 s gives 1 - exp(-0.1), about 0.095 of the way.
  const float blend = snap_ ? 1.0f : 1.0f - std::exp(-stiffness * dt);
  // Cleared only past the target check, so a camera enabled without a target still jumps into
  // place when one appears.
  snap_ = false;
  const glm::vec3 position = keptOutOfScenery(base + heading * glm::vec3(0.0f, lookOffset.y, 0.0f),
                                              glm::mix(object().position(), desired, blend));
  object().setPosition(position);
  object().setRotation(lookRotation(base + heading * lookOffset - position));
}

// Drawn in from behind a rock or a hill to the near side of it, so the view never looks out
// from inside one; it eases back out once the way is clear.
glm::vec3 FollowCamera::keptOutOfScenery(glm::vec3 pivot, glm::vec3 wanted) {
  PhysicsWorld* world = scene().physics();
  if (!world) return wanted;
  return pivot + (wanted - pivot) * clearShareOfSweep(*world, pivot, wanted, kClearance);
}

void OrbitCamera::describe(Registry& r) {
  r.add<OrbitCamera>("OrbitCamera")
      .field("target", &OrbitCamera::target)
      .field("radius", &OrbitCamera::radius)
      .field("height", &OrbitCamera::height)
      .field("degreesPerSecond", &OrbitCamera::degreesPerSecond)
      .field("angle", &OrbitCamera::angle);
}

void OrbitCamera::afterFrame() {
  SceneObject* t = target.get();
  if (!t) return;
  // Wrapping keeps the angle small, so float steps stay fine: 359 + 2 becomes 1. A negative speed
  // gives angles between -360 and 0.
  angle = std::fmod(angle + degreesPerSecond * app().clock().realFrameTime, 360.0f);
  const float a = glm::radians(angle);
  const glm::vec3 centre = t->position();
  const glm::vec3 position = centre + glm::vec3(std::sin(a) * radius, height, std::cos(a) * radius);
  object().setPosition(position);
  object().setRotation(lookRotation(centre + glm::vec3(0.0f, 0.8f, 0.0f) - position));
}

void FollowTarget::describe(Registry& r) {
  r.add<FollowTarget>("FollowTarget")
      .field("target", &FollowTarget::target)
      .field("offset", &FollowTarget::offset);
}

void FollowTarget::afterFrame() {
  if (SceneObject* t = target.get()) object().setPosition(t->position() + offset);
}

}  // namespace platform
