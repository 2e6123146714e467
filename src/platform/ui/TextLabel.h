#pragma once
// A UI text.

#include "platform/reflect/Registry.h"

namespace platform {

class TextLabel : public Component {
 public:
  static void describe(Registry& r);

  std::string text;
  float fontSize = 24.0f;  // reference pixels
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  std::string align = "center";  // left, center, right
};

}  // namespace platform
