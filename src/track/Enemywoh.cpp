/*
 * Decides the race by the tag of whatever touches the finish: the player completes the level, an
 * opponent loses the run, other tags do nothing.
 */
#include "track/Enemywoh.h"

#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Scene.h"
#include "track/RaceFlow.h"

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
  if (RaceFlow* flow = RaceFlow::of(app())) flow->completeLevel();
  // Runs even without a flow; only the one opponent found is switched off.
  if (platform::SceneObject* opponent = scene().findWithTag("Enemytag")) opponent->setActive(false);
  log().info("collision is set");
}

void Enemywoh::opponentArrived() {
  // This cause gives the line "Your Opponent Won" in lossText.
  if (RaceFlow* flow = RaceFlow::of(app())) flow->loseRun(LossCause::Opponent);
}

}  // namespace game
