#pragma once
// The scene's UI as it is drawn: every object active in hierarchy that carries a live
// UILayout, in drawing order (layer, then scene order), with its rectangle on the screen.
// The window draws this list and every press on a button is hit-tested against it, so what
// shows on top is what takes a touch.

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
  glm::vec2 centre() const { return {rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f}; }
};

// Pixels per reference pixel of the 1280x720 canvas on a screen of this size.
float uiScale(glm::vec2 screen);

std::vector<UiElement> gatherUi(const Scene& scene, glm::vec2 screen);

}  // namespace platform
