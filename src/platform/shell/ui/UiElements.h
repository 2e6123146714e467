#pragma once
// The scene's UI as it is drawn: every object active in hierarchy that carries a live
// UILayout, in drawing order (layer, then scene order), with its rectangle on the screen.

#include "platform/scene/ObjectTable.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {
class Animator;
class Button;
class FillImage;
class Image;
class Scene;
class SceneObject;
class TextLabel;
class UILayout;
}  // namespace platform

namespace platform::shell {

struct UiElement {
  const SceneObject* object = nullptr;
  ObjectHandle handle;
  glm::vec4 rect{0.0f};          // x, y, width, height in screen pixels
  const Image* image = nullptr;  // each visual part is set only while live
  const FillImage* fill = nullptr;
  const TextLabel* label = nullptr;
  Button* button = nullptr;
  const Animator* animator = nullptr;
  int32_t layer = 0;

  bool contains(glm::vec2 point) const {
    return point.x >= rect.x && point.y >= rect.y && point.x < rect.x + rect.z &&
           point.y < rect.y + rect.w;
  }
};

// Pixels per reference pixel of the 1280x720 canvas on a screen of this size.
float uiScale(glm::vec2 screen);

std::vector<UiElement> gatherUi(const Scene& scene, glm::vec2 screen);

// The topmost element with a live button under the point, or nullptr.
const UiElement* buttonAt(const std::vector<UiElement>& elements, glm::vec2 point);

}  // namespace platform::shell
