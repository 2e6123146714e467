#pragma once
// A view into the scene. The window draws through the active camera with the highest depth.

#include "platform/reflect/Registry.h"

namespace platform {

class Camera : public Component {
 public:
  static void describe(Registry& r);

  float depth = 0.0f;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.3f;
  float farPlane = 1500.0f;
  glm::vec4 clearColor{0.55f, 0.72f, 0.9f, 1.0f};
};

// The camera the window draws through: the highest depth among the live ones, first in scene
// order on a tie.
Camera* activeCamera(const Scene& scene);

}  // namespace platform
