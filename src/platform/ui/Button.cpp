/*
 * Exposes the button's settings to the registry and passes an accepted click to the bound
 * operation, whose result click() returns.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::describe(Registry& r) {
  r.add<Button>("Button")
      .field("interactable", &Button::interactable)
      .sceneField("onClick", &Button::onClick)
      .field("color", &Button::color);
}

bool Button::click() {
  if (!interactable || !live()) return false;
  return onClick.invoke();
}

}  // namespace platform
