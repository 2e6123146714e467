#pragma once
// The six planes of a camera's view volume, to leave out what it cannot see.

#include <glm/glm.hpp>

#include <array>

namespace platform::shell {

class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);
  // False only when the box lies wholly outside one of the planes.
  bool mayContain(glm::vec3 lo, glm::vec3 hi) const;

 private:
  std::array<glm::vec4, 6> planes_;  // inside where dot(plane, (p, 1)) >= 0
};

}  // namespace platform::shell
