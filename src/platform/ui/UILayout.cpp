#include "platform/ui/UILayout.h"

#include <algorithm>

namespace platform {

void UILayout::describe(Registry& r) {
  r.add<UILayout>("UILayout")
      .field("rect", &UILayout::rect)
      .field("anchor", &UILayout::anchor)
      .field("layer", &UILayout::layer);
}

bool UILayout::coversCanvas() const {
  return rect.x <= 0.0f && rect.y <= 0.0f && rect.x + rect.z >= kCanvasWidth &&
         rect.y + rect.w >= kCanvasHeight;
}

glm::vec4 UILayout::screenRect(float width, float height) const {
  // A backdrop stays a backdrop on a screen of any shape, not a 16:9 card with bars beside it.
  if (coversCanvas()) return {0.0f, 0.0f, width, height};
  const float scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  const glm::vec2 slack(width - kCanvasWidth * scale, height - kCanvasHeight * scale);
  const glm::vec2 offset = anchor * slack;
  return {offset.x + rect.x * scale, offset.y + rect.y * scale, rect.z * scale, rect.w * scale};
}

}  // namespace platform
