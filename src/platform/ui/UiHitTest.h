#pragma once
// What a touch at a point of the screen reaches. The topmost element there that catches
// pointers (one with an image, a fill bar or a button; text alone lets them through) takes it,
// and the press goes to the nearest button at or above that element in the hierarchy: a
// button's own parts are the button, while a panel or another button drawn over it covers it.

#include "platform/ui/UiElements.h"

#include <optional>
#include <string>

namespace platform {

// The topmost element that catches pointers at the point, or nullptr.
const UiElement* controlAt(const std::vector<UiElement>& elements, glm::vec2 point);

// The element whose button a press at the point goes to, or nullptr.
const UiElement* buttonAt(const std::vector<UiElement>& elements, glm::vec2 point);

// Why a touch at the centre of the button on `object` would not press it: it has no button,
// is hidden, disabled, not interactable, not laid out, or covered there. Nothing when it would.
std::optional<std::string> untappable(const std::vector<UiElement>& elements,
                                      const SceneObject& object);

}  // namespace platform
