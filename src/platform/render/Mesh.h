#pragma once
// Triangle mesh data built at run time (roads) or named primitive shapes (boxes, wheels).

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform {

struct Mesh {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<uint32_t> indices;  // triangles
  uint32_t version = 0;           // grows with every rebuild, so a renderer can re-upload
  bool empty() const { return indices.empty(); }
};

}  // namespace platform
