/*
 * Turns the scene into a flat, back-to-front list of UI elements for one screen size. gatherUi
 * walks the objects, keeps the active ones with a live layout, and records each one's pixel
 * rectangle and live parts before sorting by layer. The entries hold raw pointers, so a list is
 * good only while those objects and components exist.
 */
#include "platform/ui/UiElements.h"

#include "platform/animation/Animator.h"
#include "platform/runtime/Application.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UILayout.h"

#include <algorithm>

namespace platform {

// Must stay the same formula as in UILayout::screenRect, or sizes scaled by it would not match the
// rectangles.
float uiScale(glm::vec2 screen) {
  return std::min(screen.x / kCanvasWidth, screen.y / kCanvasHeight);
}

std::vector<UiElement> gatherUi(const Scene& scene, glm::vec2 screen) {
  std::vector<UiElement> elements;
  const Registry& registry = scene.app().registry();
  const ComponentLookup<UILayout> layouts(registry);
  const ComponentLookup<Image> images(registry);
  const ComponentLookup<FillImage> fills(registry);
  const ComponentLookup<TextLabel> labels(registry);
  const ComponentLookup<Button> buttons(registry);
  const ComponentLookup<Animator> animators(registry);
  for (const SceneObject* object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    const UILayout* layout = layouts.live(*object);
    // Without a live layout there is no rectangle, so the object's other parts stay out of the
    // list too.
    if (!layout) continue;
    UiElement e;
    e.object = object;
    e.handle = object->handle();
    e.rect = layout->screenRect(screen.x, screen.y);
    e.layer = layout->layer;
    e.image = images.live(*object);
    e.fill = fills.live(*object);
    e.label = labels.live(*object);
    e.button = buttons.live(*object);
    e.animator = animators.live(*object);
    // Layers 1, 0, 1 in walk order come out as the second, first and third element.
    elements.push_back(e);
  }
  // Scene order within a layer is the order of the walk.
  std::stable_sort(elements.begin(), elements.end(),
                   [](const UiElement& a, const UiElement& b) { return a.layer < b.layer; });
  return elements;
}

}  // namespace platform
