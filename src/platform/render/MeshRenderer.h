#pragma once
// Draws the object's MeshFilter shape with a colour.

#include "platform/reflect/Registry.h"

namespace platform {

class MeshRenderer : public Component {
 public:
  static void describe(Registry& r);

  glm::vec4 color{0.7f, 0.7f, 0.7f, 1.0f};
  float emissive = 0.0f;  // 0: lit normally, 1: glows in its own colour
  bool castShadow = true;
};

}  // namespace platform
