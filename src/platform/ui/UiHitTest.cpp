/*
 * Finds what a point on the screen reaches, working on a list already in drawing order. controlAt
 * picks the topmost catching element, buttonAt climbs from it to a button, and untappable explains
 * why a press would fail, ending with the same buttonAt test so that both agree. Returned pointers
 * point into the caller's list.
 */
#include "platform/ui/UiHitTest.h"

#include "platform/runtime/Application.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace platform {

namespace {

bool catchesPointers(const UiElement& e) {
  return e.image || e.fill || e.button;
}

const UiElement* elementOf(const std::vector<UiElement>& elements, const SceneObject* object) {
  for (const UiElement& e : elements)
    if (e.object == object) return &e;
  return nullptr;
}

std::optional<std::string> coveredAtCentre(const std::vector<UiElement>& elements,
                                           const UiElement& target) {
  const glm::vec2 centre = target.centre();
  // Compares addresses, so `target` must be an element of this same list. A child drawn over the
  // button still passes, since buttonAt climbs from it.
  if (buttonAt(elements, centre) == &target) return std::nullopt;
  const UiElement* top = controlAt(elements, centre);
  const std::string path = target.object->hierarchyPath();
  // A rectangle of zero width or height contains no point, not even its centre, so this is told
  // apart from being covered.
  if (!top || !target.contains(centre)) return path + " takes no space on the screen";
  return path + " is covered at its centre by " + top->object->hierarchyPath();
}

}  // namespace

const UiElement* controlAt(const std::vector<UiElement>& elements, glm::vec2 point) {
  // The list is drawn front to back in reverse, so the first match from the end is the one on top.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (catchesPointers(*it) && it->contains(point)) return &*it;
  return nullptr;
}

const UiElement* buttonAt(const std::vector<UiElement>& elements, glm::vec2 point) {
  const UiElement* top = controlAt(elements, point);
  // Ancestors missing from the list or without a live button are passed over. A button that is not
  // interactable still ends the climb, so the press does not fall to one above it.
  for (const SceneObject* o = top ? top->object : nullptr; o; o = o->parent())
    if (const UiElement* e = elementOf(elements, o); e && e->button) return e;
  return nullptr;
}

std::optional<std::string> untappable(const std::vector<UiElement>& elements,
                                      const SceneObject& object) {
  const std::string path = object.hierarchyPath();
  // Looks for a button in any state, so that a disabled one gets its own reason below instead of
  // "has no Button".
  const Button* button = ComponentLookup<Button>(object.scene().app().registry()).any(object);
  if (!button) return path + " has no Button";
  if (!object.activeInHierarchy()) return path + " is hidden (not active in hierarchy)";
  if (!button->live()) return "the Button of " + path + " is not enabled";
  if (!button->interactable) return path + " is not interactable";
  const UiElement* target = elementOf(elements, &object);
  if (!target) return path + " has no UI layout to touch";
  return coveredAtCentre(elements, *target);
}

}  // namespace platform
