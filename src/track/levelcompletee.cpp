#include "track/levelcompletee.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "track/RaceFlow.h"

namespace game {

void levelcompletee::describe(platform::Registry& r, int order) {
  r.add<levelcompletee>("levelcompletee", order);
}

void levelcompletee::onContactEnter(platform::SceneObject& other) {
  if (other.tag() != "Player") return;
  if (RaceFlow* flow = RaceFlow::of(app())) flow->completeLevel();
  log().info("collision is set");
  // Gone with the first touch, so the finish can fire only once.
  scene().remove(object());
}

}  // namespace game
