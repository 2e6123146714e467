#pragma once
// A coloured shape behind or inside UI elements: panels, bars, icons.

#include "platform/reflect/Registry.h"

namespace platform {

class Image : public Component {
 public:
  static void describe(Registry& r);

  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 borderColor{0.0f, 0.0f, 0.0f, 0.0f};
  float rounding = 0.0f;       // corner radius in reference pixels
  std::string shape = "rect";  // rect, circle, arrow, lock, jeep, star
};

}  // namespace platform
