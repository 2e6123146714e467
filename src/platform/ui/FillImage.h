#pragma once
// A bar that shows an amount from 0 (empty) to 1 (full); the amount is held within 0..1.

#include "platform/reflect/Registry.h"

namespace platform {

class FillImage : public Component {
 public:
  static void describe(Registry& r);

  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  glm::vec4 color{0.3f, 0.8f, 0.3f, 1.0f};
  glm::vec4 backColor{0.0f, 0.0f, 0.0f, 0.5f};

 private:
  float fillAmount_ = 0.0f;
};

}  // namespace platform
