#include "track/levelcompletee.h"

#include "flow/GUIManager.h"
#include "platform/scene/Scene.h"

namespace game {

void levelcompletee::describe(platform::Registry& r, int order) {
  r.add<levelcompletee>("levelcompletee", order);
}

void levelcompletee::onContactEnter(platform::SceneObject& other) {
  if (other.tag() != "Player") return;
  if (GUIManager* gui = GUIManager::Instance(app())) gui->levelcomplwtwspeeb();
  app().log().info("collision is set");
  // Gone with the first touch, so the finish can fire only once.
  scene().remove(object());
}

}  // namespace game
