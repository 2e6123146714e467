/*
 * Invokes the bound target when the object that made contact carries exactly the configured tag;
 * other contacts are ignored.
 */
#include "platform/physics/ContactRelay.h"

namespace platform {

void ContactRelay::describe(Registry& r) {
  r.add<ContactRelay>("ContactRelay")
      .field("tag", &ContactRelay::tag)
      .sceneField("target", &ContactRelay::target);
}

void ContactRelay::onContactEnter(SceneObject& other) {
  if (other.tag() == tag) target.invoke();
}

}  // namespace platform
