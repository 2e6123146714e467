#pragma once
// Where a UI element sits: a rectangle on the 1280x720 reference canvas (top-left origin) and
// an anchor that says which part of a wider or taller screen it sticks to ((0,0) top-left,
// (1,1) bottom-right, (0.5,0.5) centre).

#include "platform/reflect/Registry.h"

namespace platform {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

class UILayout : public Component {
 public:
  static void describe(Registry& r);

  glm::vec4 rect{0.0f, 0.0f, 100.0f, 40.0f};  // x, y, width, height
  glm::vec2 anchor{0.5f, 0.5f};
  int32_t layer = 0;  // drawn above lower layers; ties go by scene order

  // The rectangle in pixels on a screen of the given size; one that covers the whole canvas
  // covers the whole screen.
  glm::vec4 screenRect(float width, float height) const;
  bool coversCanvas() const;
};

}  // namespace platform
