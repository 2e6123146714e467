/*
 * Remembers for each pointer id the handle of the button its press landed on, and compares it with
 * the button under the release. Handles are stored because the element list may be a different one
 * by then.
 */
#include "platform/shell/ui/ButtonPresses.h"

#include "platform/ui/UiHitTest.h"

namespace platform::shell {

void ButtonPresses::down(int64_t pointer, const std::vector<UiElement>& elements, glm::vec2 point) {
  if (const UiElement* e = buttonAt(elements, point))
    pressed_[pointer] = e->handle;
  else
    pressed_.erase(pointer);
}

const UiElement* ButtonPresses::up(int64_t pointer, const std::vector<UiElement>& elements,
                                   glm::vec2 point) {
  auto it = pressed_.find(pointer);
  if (it == pressed_.end()) return nullptr;
  const ObjectHandle wanted = it->second;
  // Forgotten before the release is tested, so one press gives at most one click wherever it ends.
  pressed_.erase(it);
  const UiElement* e = buttonAt(elements, point);
  return e && e->handle == wanted ? e : nullptr;
}

ObjectHandle ButtonPresses::pressedBy(int64_t pointer) const {
  auto it = pressed_.find(pointer);
  return it == pressed_.end() ? ObjectHandle{} : it->second;
}

}  // namespace platform::shell
