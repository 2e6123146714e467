/*
 * Keeps a bar's amount within range, with registry writes going through the same setter as code.
 */
#include "platform/ui/FillImage.h"

#include <algorithm>
#include <cmath>

namespace platform {

void FillImage::describe(Registry& r) {
  r.add<FillImage>("FillImage")
      .property<float>(
          "fillAmount", [](const FillImage& f) { return f.fillAmount(); },
          [](FillImage& f, float v) { f.setFillAmount(v); })
      .field("color", &FillImage::color)
      .field("backColor", &FillImage::backColor);
}

void FillImage::setFillAmount(float amount) {
  // NaN is caught first because std::clamp would let it through.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace platform
