/*
 * Queues taps and delivers them later, testing each against the UI as it is at delivery. tapCentre
 * refuses early when a touch would fail, but deliver() checks again because the UI may change in
 * between.
 */
#include "platform/ui/UiTaps.h"

#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiHitTest.h"

namespace platform {

std::optional<std::string> UiTaps::tapCentre(const Scene& scene, const SceneObject& object,
                                             glm::vec2 screen) {
  const std::vector<UiElement> elements = gatherUi(scene, screen);
  if (auto refusal = untappable(elements, object)) return refusal;
  // The queue keeps the handle, not the element, since this list ends with the call.
  for (const UiElement& e : elements)
    if (e.object == &object) tapAt(e.handle, e.centre(), screen);
  return std::nullopt;
}

void UiTaps::tapAt(ObjectHandle button, glm::vec2 point, glm::vec2 screen) {
  pending_.push_back({button, point, screen});
}

void UiTaps::deliver(const Scene& scene) {
  // A pressed button may ask for more taps; those wait for the next frame.
  std::vector<Pending> due;
  // Emptying the queue first also keeps the loop's vector untouched if a click adds taps.
  due.swap(pending_);
  for (const Pending& tap : due) {
    // Gathered anew for each tap, since the previous click may have changed the UI.
    const std::vector<UiElement> elements = gatherUi(scene, tap.screen);
    const UiElement* e = buttonAt(elements, tap.point);
    if (e && e->handle == tap.button)
      e->button->click();
    else
      scene.app().log().info("a tap missed its button: the UI changed before it landed");
  }
}

}  // namespace platform
