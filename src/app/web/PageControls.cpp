/*
 * Describes the pressable buttons as a JSON array. The UI elements are gathered once, and that
 * same list serves both as the candidates and as what may cover them. The touch driving controls,
 * if asked for, come from their own layout and follow the buttons.
 */
#include "app/web/PageControls.h"

#include "platform/scene/SceneObject.h"
#include "platform/shell/hud/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiHitTest.h"

namespace app {

namespace {

using platform::SceneObject;
using platform::TextLabel;

// The text on the button, or on the first label under it.
std::string textOf(const SceneObject& object) {
  // An empty label on the object itself does not end the search: the children are then searched
  // depth first, and an inactive child is skipped with everything below it.
  if (const auto* label = object.get<TextLabel>(); label && !label->text.empty())
    return label->text;
  for (const auto& child : object.children())
    if (child->activeInHierarchy())
      if (std::string text = textOf(*child); !text.empty()) return text;
  return {};
}

}  // namespace

nlohmann::json pressableControls(platform::Application& app, glm::vec2 screen,
                                 bool withTouchControls) {
  using platform::UiElement;
  const std::vector<UiElement> elements = platform::gatherUi(app.scene(), screen);
  nlohmann::json out = nlohmann::json::array();
  for (const UiElement& e : elements) {
    // The console's `tap` rule: a live button that a touch at its centre would press.
    if (!e.button || !e.object || platform::untappable(elements, *e.object)) continue;
    // A button that is not interactable is not filtered out by this loop; the flag tells the
    // reader.
    out.push_back({{"object", e.object->hierarchyPath()},
                   {"text", textOf(*e.object)},
                   {"rect", {e.rect.x, e.rect.y, e.rect.z, e.rect.w}},
                   {"interactable", e.button->interactable}});
  }
  if (!withTouchControls) return out;
  using platform::shell::TouchControls;
  const TouchControls::Layout pedals = TouchControls::layout(screen);
  // The position in the layout doubles as the Control value, so both must keep the same order.
  for (size_t i = 0; i < pedals.size(); ++i) {
    const glm::vec4 r = pedals[i];
    out.push_back({{"object", "touch"},
                   {"text", TouchControls::caption(static_cast<TouchControls::Control>(i))},
                   {"rect", {r.x, r.y, r.z, r.w}},
                   {"interactable", true}});
  }
  return out;
}

}  // namespace app
