#pragma once
// Clicks and taps on the scene's buttons: a press picks the topmost button under the pointer,
// and releasing over that same button clicks it, as buttons do everywhere. Each pointer (the
// mouse, every finger) presses on its own.

#include "platform/ui/UiElements.h"

#include <cstdint>
#include <map>

namespace platform::shell {

class ButtonPresses {
 public:
  void down(int64_t pointer, const std::vector<UiElement>& elements, glm::vec2 point);
  // The button to click, if the pointer comes up over the one it went down on.
  const UiElement* up(int64_t pointer, const std::vector<UiElement>& elements, glm::vec2 point);
  void cancelAll() { pressed_.clear(); }
  ObjectHandle pressedBy(int64_t pointer) const;

 private:
  std::map<int64_t, ObjectHandle> pressed_;
};

}  // namespace platform::shell
