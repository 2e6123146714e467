#include "platform/shell/window/CanvasPixels.h"

#include <algorithm>
#include <cmath>

namespace platform::shell {

glm::ivec2 canvasPixels(glm::vec2 cssSize, float devicePixelRatio) {
  const glm::vec2 css = glm::max(cssSize, glm::vec2(1.0f));
  float ratio =
      std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0f ? devicePixelRatio : 1.0f;
  ratio = std::min(ratio, kMaxPixelRatio);
  const float pixels = css.x * css.y * ratio * ratio;
  if (pixels > kMaxCanvasPixels) ratio *= std::sqrt(kMaxCanvasPixels / pixels);
  // Rounded down, but not a whole pixel below an exact budget for a float's last bit.
  return glm::max(glm::ivec2(glm::floor(css * ratio + 1e-3f)), glm::ivec2(1));
}

}  // namespace platform::shell
