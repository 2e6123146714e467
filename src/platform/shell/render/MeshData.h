#pragma once
// Triangles on the CPU side, ready to upload. A vertex colour's alpha says how much of the
// object's own colour tints it: 1 takes the object's colour (a jeep's paint), 0 keeps the
// vertex colour (its black bumpers, its glass).

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform::shell {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colours;
  // Where a colour's alpha is a distance (the ground's, to the roads): the direction (x, z) in
  // which it grows, of unit length, or none beyond its reach. Most meshes have none.
  std::vector<glm::vec2> gradients;
  std::vector<uint32_t> indices;

  bool empty() const { return indices.empty(); }
  uint32_t vertexCount() const { return static_cast<uint32_t>(positions.size()); }
};

// Paint that takes the object's colour; trim that keeps its own.
inline constexpr glm::vec4 kPaint{1.0f, 1.0f, 1.0f, 1.0f};
inline glm::vec4 fixedColour(float r, float g, float b) {
  return {r, g, b, 0.0f};
}
inline glm::vec4 fixedColour(glm::vec4 c) {
  return {c.r, c.g, c.b, 0.0f};
}
inline glm::vec4 tinted(float r, float g, float b) {
  return {r, g, b, 1.0f};
}

}  // namespace platform::shell
