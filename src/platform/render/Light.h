#pragma once
// A point or directional light.

#include "platform/reflect/Registry.h"

namespace platform {

class Light : public Component {
 public:
  static void describe(Registry& r);

  float intensity = 1.0f;
  glm::vec3 color{1.0f, 1.0f, 1.0f};
  float range = 10.0f;
  std::string kind = "point";  // point or directional
};

}  // namespace platform
