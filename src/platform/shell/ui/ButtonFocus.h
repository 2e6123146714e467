#pragma once
// The button a gamepad points at: moved with the pad's arrows to the nearest button in that
// direction, pressed with its confirm button. Only buttons a click could reach count (not one
// hidden under a lock).

#include "platform/ui/UiElements.h"

namespace platform::shell {

class ButtonFocus {
 public:
  // Keeps the focus on a reachable button, or picks the largest one when it has none.
  void refresh(const std::vector<UiElement>& elements);
  void move(const std::vector<UiElement>& elements, glm::vec2 direction);
  const UiElement* focused(const std::vector<UiElement>& elements) const;
  ObjectHandle handle() const { return focused_; }

 private:
  ObjectHandle focused_;
};

}  // namespace platform::shell
