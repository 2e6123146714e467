#include "track/BostPopup.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "track/RaceFlow.h"

namespace game {

namespace {
constexpr float kBoostShownSeconds = 6.0f;
}  // namespace

void BostPopup::describe(platform::Registry& r, int order) {
  r.add<BostPopup>("BostPopup", order).op<&BostPopup::ani>("ani");
}

void BostPopup::onContactEnter(platform::SceneObject& other) {
  if (other.tag() != "Player") return;
  log().info("animmm");
  setNos(0);
  // Each pick-up schedules its own call; the first one due sets the parameter back.
  schedule("ani", kBoostShownSeconds);
}

void BostPopup::ani() {
  setNos(1);
}

void BostPopup::setNos(int32_t value) {
  RaceFlow* flow = RaceFlow::of(app());
  if (!flow) return;
  if (platform::Animator* hud = flow->boostDisplay()) hud->setInteger("nos", value);
}

}  // namespace game
