/*
 * Registers the camera's settings and picks the camera to draw through in one pass over the scene.
 */
#include "platform/render/Camera.h"

#include "platform/scene/Scene.h"

namespace platform {

void Camera::describe(Registry& r) {
  r.add<Camera>("Camera")
      .field("depth", &Camera::depth)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearPlane", &Camera::nearPlane)
      .field("farPlane", &Camera::farPlane)
      .field("clearColor", &Camera::clearColor);
}

Camera* activeCamera(const Scene& scene) {
  Camera* best = nullptr;
  for (SceneObject* o : scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    Camera* c = o->get<Camera>();
    // Only a strictly greater depth replaces best: with depths 0, 1, 1 the second camera wins.
    if (c && c->live() && (!best || c->depth > best->depth)) best = c;
  }
  return best;
}

}  // namespace platform
