/*
 * Builds up each wheel's roll from the change in Bullet's rotation between updates, then poses the
 * wheel children from it.
 */
#include "platform/vehicle/WheelVisuals.h"

#include "platform/scene/SceneObject.h"
#include "platform/vehicle/JeepChassis.h"

#include <cmath>

namespace platform {

namespace {
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void WheelVisuals::update(const WheelLayout& layout, const JeepChassis* rig, float steer,
                          bool rearLocked) {
  // A new rig starts counting its wheel rotation from zero.
  const bool rigChanged = rig != lastRig_;
  lastRig_ = rig;
  for (size_t i = 0; i < layout.wheels.size(); ++i) {
    const WheelSpot& spot = layout.wheels[i];
    if (rig) {
      const float rotation = rig->getWheelInfo(static_cast<int>(i)).m_rotation;
      const float turned = rigChanged ? 0.0f : rotation - lastRotation_[i];
      lastRotation_[i] = rotation;
      // A locked rear wheel skips this turn, but its last rotation is already recorded, so it
      // doesn't jump on release.
      if (spot.front || !rearLocked) spin_[i] = std::fmod(spin_[i] + turned, kTwoPi);
    }
    SceneObject* visual = spot.visual.get();
    if (!visual) continue;
    const glm::quat yaw = glm::angleAxis(spot.front ? steer : 0.0f, glm::vec3(0, 1, 0));
    const glm::quat roll = glm::angleAxis(spin_[i], glm::vec3(1, 0, 0));
    // Applied from right to left: rest pose, roll about the axle, then steering, so the axle turns
    // with the steered wheel.
    visual->setLocalRotation(yaw * roll * spot.restRotation);
  }
}

}  // namespace platform
