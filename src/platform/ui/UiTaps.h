#pragma once
// Taps on the scene's buttons: a touch that goes down and comes up at one point. A tap is asked
// for between frames and lands in the next frame's input step, on the button that the hit test
// finds at its point then. The window's clicks and gamepad presses, the console's `tap` and the
// tests all press buttons this way, so that they agree on what a touch reaches.

#include "platform/ui/UiElements.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Scene;
class SceneObject;

class UiTaps {
 public:
  // A tap at the centre of the button on `object`, on a screen of this size. When a touch there
  // would not press it, nothing is asked for and the reason comes back.
  std::optional<std::string> tapCentre(const Scene& scene, const SceneObject& object,
                                       glm::vec2 screen);
  // A tap at a point meant for `button` (a click whose press and release met on it).
  void tapAt(ObjectHandle button, glm::vec2 point, glm::vec2 screen);

  // The input step: the taps asked for, in order. One whose point no longer reaches its button
  // (an earlier tap changed the UI) presses nothing.
  void deliver(const Scene& scene);
  // A new scene: what was meant for the old one's buttons goes with it.
  void clear() { pending_.clear(); }

 private:
  struct Pending {
    ObjectHandle button;
    glm::vec2 point;
    glm::vec2 screen;
  };
  std::vector<Pending> pending_;
};

}  // namespace platform
