/*
 * Keeps a gamepad's chosen button as a handle and looks it up again in whatever element list the
 * caller passes, so no pointer into an old list is held. A move first repairs the focus through
 * refresh, then scores the other reachable buttons.
 */
#include "platform/shell/ui/ButtonFocus.h"

#include "platform/ui/UiHitTest.h"

#include <limits>

namespace platform::shell {

namespace {

// Hit-tests the button's own centre, so one whose middle lies under another button is out even if
// its edges show. The result is compared by address: `e` must be an element of `elements` itself,
// not a copy.
bool reachable(const std::vector<UiElement>& elements, const UiElement& e) {
  return e.button && buttonAt(elements, e.centre()) == &e;
}

}  // namespace

const UiElement* ButtonFocus::focused(const std::vector<UiElement>& elements) const {
  for (const UiElement& e : elements)
    if (e.handle == focused_ && reachable(elements, e)) return &e;
  return nullptr;
}

void ButtonFocus::refresh(const std::vector<UiElement>& elements) {
  if (focused(elements)) return;
  const UiElement* best = nullptr;
  for (const UiElement& e : elements)
    if (reachable(elements, e) && (!best || e.rect.z * e.rect.w > best->rect.z * best->rect.w))
      best = &e;
  focused_ = best ? best->handle : ObjectHandle{};
}

void ButtonFocus::move(const std::vector<UiElement>& elements, glm::vec2 direction) {
  refresh(elements);
  const UiElement* from = focused(elements);
  if (!from) return;
  const UiElement* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const UiElement& e : elements) {
    if (&e == from || !reachable(elements, e)) continue;
    const glm::vec2 d = e.centre() - from->centre();
    const float along = glm::dot(d, direction);
    if (along <= 1.0f) continue;
    // Straight ahead beats off to the side.
    const float score = along + 2.0f * std::abs(d.x * direction.y - d.y * direction.x);
    // The lowest score wins. Moving right, a button 100 across and 10 down scores 100 + 2 * 10 =
    // 120 and beats one 80 across and 30 down, which scores 140.
    if (score < bestScore) {
      bestScore = score;
      best = &e;
    }
  }
  if (best) focused_ = best->handle;
}

}  // namespace platform::shell
