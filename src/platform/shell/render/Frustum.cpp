#include "platform/shell/render/Frustum.h"

namespace platform::shell {

Frustum::Frustum(const glm::mat4& m) {
  // Each plane is a sum or difference of the matrix's rows (Gribb and Hartmann).
  const glm::mat4 t = glm::transpose(m);
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::mayContain(glm::vec3 lo, glm::vec3 hi) const {
  for (const glm::vec4& p : planes_) {
    // The box's corner furthest along the plane's normal.
    const glm::vec3 far(p.x >= 0.0f ? hi.x : lo.x, p.y >= 0.0f ? hi.y : lo.y,
                        p.z >= 0.0f ? hi.z : lo.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) return false;
  }
  return true;
}

}  // namespace platform::shell
