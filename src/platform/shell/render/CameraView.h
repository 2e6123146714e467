#pragma once
// The matrices of a view through a scene camera. Cameras look along their local +Z with +Y up.

#include <glm/glm.hpp>

namespace platform {
class Camera;
}

namespace platform::shell {

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::mat4 viewProjection() const { return projection * view; }
};

CameraView cameraView(const Camera& camera, float aspect);

// How many pixels tall a ball of `radius` at `distance` from the eye shows in the view, on a
// picture `height` pixels tall.
float pixelsAcross(const CameraView& view, float radius, float distance, float height);

}  // namespace platform::shell
