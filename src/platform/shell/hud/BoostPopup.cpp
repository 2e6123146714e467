/*
 * Recognises the boost popup among UI elements by its Animator's parameter and draws it as pulsing
 * text on a rounded, tinted bar.
 */
#include "platform/shell/hud/BoostPopup.h"

#include "platform/animation/Animator.h"
#include "platform/shell/hud/HudReadout.h"
#include "platform/shell/ui/TextDrawing.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/TextLabel.h"

#include <imgui.h>

#include <cmath>

namespace platform::shell {

bool isBoostPopup(const UiElement& e) {
  return e.animator && e.animator->hasParameter("nos");
}

// Call only for elements that isBoostPopup() accepts, since the animator is used without a null
// check.
void drawBoostPopup(ImDrawList& list, const FontSet& fonts, const UiElement& e, float scale,
                    double seconds) {
  if (!e.label || !boostShowing(*e.animator)) return;
  // Swings between 0.92 and 1.08 about 1.6 times a second.
  const float pulse = 1.0f + 0.08f * static_cast<float>(std::sin(seconds * 10.0));
  const glm::vec2 centre{e.rect.x + e.rect.z * 0.5f, e.rect.y + e.rect.w * 0.5f};
  const glm::vec2 half = glm::vec2(e.rect.z, e.rect.w) * 0.5f * pulse;
  // Grows about the centre: a 200 by 40 box at (100, 50) with pulse 1.08 becomes 216 by 43.2 at
  // (92, 48.4).
  const glm::vec4 box{centre.x - half.x, centre.y - half.y, half.x * 2.0f, half.y * 2.0f};
  list.AddRectFilled(ImVec2(box.x - 10.0f * scale, box.y),
                     ImVec2(box.x + box.z + 10.0f * scale, box.y + box.w),
                     toImColour(withAlpha(e.label->color, 0.22f)), box.w * 0.5f);
  TextStyle style;
  style.pixels = e.label->fontSize * scale * pulse;
  style.colour = e.label->color;
  drawText(list, fonts, e.label->text, box, style);
}

}  // namespace platform::shell
