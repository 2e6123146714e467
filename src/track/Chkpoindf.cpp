/*
 * Removes its own object from the scene, not the one that touched it, on contact with the tag
 * "Player".
 */
#include "track/Chkpoindf.h"

#include "platform/scene/Scene.h"

namespace game {

void Chkpoindf::describe(platform::Registry& r, int order) {
  r.add<Chkpoindf>("Chkpoindf", order);
}

void Chkpoindf::onContactEnter(platform::SceneObject& other) {
  if (other.tag() == "Player") scene().remove(object());
}

}  // namespace game
