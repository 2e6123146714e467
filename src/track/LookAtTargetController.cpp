/*
 * Rotates its object toward a target chosen by the level being raced. Each frame, afterFrame takes
 * the level from RaceFlow, currentTarget maps it to one target list and one remembered slot, and
 * turnToward applies the rotation, either gradually or at once. The slots are the state carried
 * from frame to frame.
 */
#include "track/LookAtTargetController.h"

#include "platform/core/Math.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneObject.h"
#include "track/RaceFlow.h"

#include <array>

namespace game {

using platform::ObjectRef;
using Self = LookAtTargetController;

namespace {
// Also the size of both tables in currentTarget, so the range check in afterFrame and the tables
// must change together.
constexpr int32_t kLevelsWithTargets = 10;
// Only the first ten entries of a list are searched; later ones are never chosen.
constexpr long long kEntriesPerList = 10;
}  // namespace

void LookAtTargetController::describe(platform::Registry& r, int order) {
  r.add<Self>("LookAtTargetController", order)
      .field("Target", &Self::Target)
      .field("Targets", &Self::Targets)
      .field("Target1", &Self::Target1)
      .field("Target2", &Self::Target2)
      .field("Target3", &Self::Target3)
      .field("Target4", &Self::Target4)
      .field("Target5", &Self::Target5)
      .field("Target6", &Self::Target6)
      .field("Target7", &Self::Target7)
      .field("Target8", &Self::Target8)
      .field("Target9", &Self::Target9)
      .field("Target10", &Self::Target10)
      .field("smooth", &Self::smooth)
      .field("damping", &Self::damping)
      .readOnly("tarObj", &Self::tarObj)
      .readOnly("tarObj1", &Self::tarObj1)
      .readOnly("tarObj2", &Self::tarObj2)
      .readOnly("tarObj3", &Self::tarObj3)
      .readOnly("tarObj4", &Self::tarObj4)
      .readOnly("tarObj5", &Self::tarObj5)
      .readOnly("tarObj6", &Self::tarObj6)
      .readOnly("tarObj7", &Self::tarObj7)
      .readOnly("tarObj8", &Self::tarObj8)
      .readOnly("tarObj9", &Self::tarObj9)
      .readOnly("tarObj10", &Self::tarObj10);
}

// Levels 11 to 15 have no target list, so the pointer keeps its rotation there.
void LookAtTargetController::afterFrame() {
  RaceFlow* flow = RaceFlow::of(app());
  if (!flow) return;
  const int32_t level = flow->raceLevel();
  // currentTarget indexes its tables with level - 1 and does no check of its own, so this test has
  // to come first.
  if (level < 1 || level > kLevelsWithTargets) return;
  if (platform::SceneObject* target = currentTarget(level)) turnToward(target->position());
}

// The slot keeps its last target when no entry is present any more; a removed one then
// leaves the pointer where it is.
platform::SceneObject* LookAtTargetController::currentTarget(int32_t level) {
  // Both tables are in level order and the member names lag by one: level 1 uses Target and
  // tarObj, level 2 uses Target1 and tarObj1, level 10 uses Target9 and tarObj9.
  static constexpr std::array<TransformList Self::*, kLevelsWithTargets> kLists = {
      &Self::Target,  &Self::Target1, &Self::Target2, &Self::Target3, &Self::Target4,
      &Self::Target5, &Self::Target6, &Self::Target7, &Self::Target8, &Self::Target9};
  static constexpr std::array<ObjectRef Self::*, kLevelsWithTargets> kSlots = {
      &Self::tarObj,  &Self::tarObj1, &Self::tarObj2, &Self::tarObj3, &Self::tarObj4,
      &Self::tarObj5, &Self::tarObj6, &Self::tarObj7, &Self::tarObj8, &Self::tarObj9};
  const auto index = static_cast<size_t>(level - 1);
  const TransformList& list = this->*kLists[index];
  ObjectRef& slot = this->*kSlots[index];
  // The search restarts at entry 0 on every call, so list order is priority: with entries 0 and 1
  // gone and entry 2 present, the slot becomes entry 2.
  for (long long i = 0; i < kEntriesPerList; ++i) {
    ObjectRef candidate = platform::entry(list, i);
    if (candidate.present()) {
      slot = candidate;
      break;
    }
  }
  return slot.get();
}

void LookAtTargetController::turnToward(glm::vec3 target) {
  const glm::quat goal = platform::lookRotation(target - object().position());
  if (smooth) {
    // The factor is the share of the remaining turn made in this frame: with damping 6 and a frame
    // of 0.02 s it is 0.12, so the motion slows near the goal. A frame of 0.5 s would give 3,
    // which the clamped form keeps from overshooting.
    object().setRotation(platform::slerpClamped(object().rotation(), goal, frameTime() * damping));
  } else {
    object().setRotation(goal);
  }
}

}  // namespace game
