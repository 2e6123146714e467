/*
 * Registers the layout and fits its reference rectangle to a real screen with one scale for both
 * axes, so shapes keep their proportions.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>

namespace platform {

void UILayout::describe(Registry& r) {
  r.add<UILayout>("UILayout")
      .field("rect", &UILayout::rect)
      .field("anchor", &UILayout::anchor)
      .field("layer", &UILayout::layer);
}

glm::vec4 UILayout::screenRect(float width, float height) const {
  const float scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  const glm::vec2 slack(width - kCanvasWidth * scale, height - kCanvasHeight * scale);
  // At 1600x720 the scale is 1 and the slack (320, 0), so anchor 0.5 shifts the rectangle right by
  // 160.
  const glm::vec2 offset = anchor * slack;
  return {offset.x + rect.x * scale, offset.y + rect.y * scale, rect.z * scale, rect.w * scale};
}

}  // namespace platform
