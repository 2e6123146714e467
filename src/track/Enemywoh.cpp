#include "track/Enemywoh.h"

#include "flow/GUIManager.h"
#include "platform/scene/Scene.h"

namespace game {

void Enemywoh::describe(platform::Registry& r, int order) {
  r.add<Enemywoh>("Enemywoh", order);
}

void Enemywoh::onContactEnter(platform::SceneObject& other) {
  if (other.tag() == "Player") {
    playerArrived();
  } else if (other.tag() == "Enemytag") {
    opponentArrived();
  }
}

void Enemywoh::playerArrived() {
  if (GUIManager* gui = GUIManager::Instance(app())) gui->levelcomplwtwspeeb();
  if (platform::SceneObject* opponent = scene().findWithTag("Enemytag")) opponent->setActive(false);
  app().log().info("collision is set");
}

void Enemywoh::opponentArrived() {
  GUIManager* gui = GUIManager::Instance(app());
  if (!gui) return;
  if (platform::TextLabel* label = gui->youLose.get()) label->text = "Your Opponent Won";
  gui->Gameover();
}

}  // namespace game
