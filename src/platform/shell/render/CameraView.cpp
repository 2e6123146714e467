#include "platform/shell/render/CameraView.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace platform::shell {

CameraView cameraView(const Camera& camera, float aspect) {
  const SceneObject& object = camera.object();
  const glm::quat rotation = object.rotation();
  CameraView v;
  v.position = object.position();
  v.forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  v.view = glm::lookAt(v.position, v.position + v.forward, rotation * glm::vec3(0.0f, 1.0f, 0.0f));
  // Values a scene could get wrong are held to something drawable.
  const float fov = glm::radians(std::clamp(camera.fieldOfView, 5.0f, 170.0f));
  // The near plane has to stay above zero for a perspective depth range, and the far plane beyond
  // it: near 10 with far 5 gives far 20.
  const float nearPlane = std::max(camera.nearPlane, 0.01f);
  const float farPlane = std::max(camera.farPlane, nearPlane * 2.0f);
  v.projection = glm::perspective(fov, std::max(aspect, 0.01f), nearPlane, farPlane);
  return v;
}

float pixelsAcross(const CameraView& view, float radius, float distance, float height) {
  // The projection's [1][1] is the cotangent of half the vertical field of view.
  return radius / std::max(distance, 1e-3f) * view.projection[1][1] * height;
}

}  // namespace platform::shell
