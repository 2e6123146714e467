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

}  // namespace platform
