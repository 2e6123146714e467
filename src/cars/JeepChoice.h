#pragma once
// Makes the player's car the jeep chosen in the garage: its handling profile and its colour
// follow the jeep chosen in the garage.

#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace game {

class JeepChoice : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  platform::CompRef<platform::MeshRenderer> body;
  std::vector<glm::vec4> colours;  // jeep 1 to 5

  void onFrame() override;
};

}  // namespace game
