#pragma once
// A UI control that calls a component's operation when clicked.

#include "platform/reflect/Registry.h"

namespace platform {

class Button : public Component {
 public:
  static void describe(Registry& r);

  // A click counts on an interactable button whose object is active in hierarchy.
  bool click();

  bool interactable = true;
  OpBinding onClick;
  glm::vec4 color{0.2f, 0.45f, 0.85f, 1.0f};
};

}  // namespace platform
