#include "track/BostPopup.h"

#include "flow/GUIManager.h"

namespace game {

namespace {
constexpr float kBoostShownSeconds = 6.0f;
}  // namespace

void BostPopup::describe(platform::Registry& r, int order) {
  r.add<BostPopup>("BostPopup", order).op<&BostPopup::ani>("ani");
}

void BostPopup::onContactEnter(platform::SceneObject& other) {
  if (other.tag() != "Player") return;
  app().log().info("animmm");
  setNos(0);
  // Each pick-up schedules its own call; the first one due sets the parameter back.
  schedule("ani", kBoostShownSeconds);
}

void BostPopup::ani() {
  setNos(1);
}

void BostPopup::setNos(int32_t value) {
  GUIManager* gui = GUIManager::Instance(app());
  if (!gui) return;
  if (platform::Animator* hud = gui->anim.get()) hud->setInteger("nos", value);
}

}  // namespace game
