#pragma once
// Where a car starts: on enable (a level layout becoming active, say) it puts `car` on this
// object's position, facing this object's heading, upright and at rest.

#include "platform/reflect/Registry.h"

namespace platform {

class SpawnPoint : public Component {
 public:
  static void describe(Registry& r);

  ObjectRef car;

  void onEnable() override;
};

// Puts `car` on the marker's position, facing the marker's heading, upright; moving it is what
// tells its body to jump there and drop its velocity.
void placeCarAt(SceneObject& car, const SceneObject& marker);
// The same at a position, facing a heading (radians about the up axis, 0 along +z).
void placeCar(SceneObject& car, glm::vec3 position, float heading);
// Where an object faces, as such a heading; 0 for one that faces straight up or down.
float headingOf(const SceneObject& object);

}  // namespace platform
