#pragma once
// The records a PathMesh keeps for a path: its nodes, as the scene gives them, and the terrain
// cells that the built road covers.

#include <glm/glm.hpp>

#include <tuple>
#include <utility>

namespace platform {

// One node of a path, in world space; x and z place it, the terrain gives its height.
struct PathNodeObjects {
  glm::vec3 position{0.0f};
  float width = 0.0f;  // 0 or less: the path's default width

  static auto recordFields() {
    return std::make_tuple(std::pair{"position", &PathNodeObjects::position},
                           std::pair{"width", &PathNodeObjects::width});
  }
};

// One terrain sample under a built road.
struct TerrainPathCell {
  float heightAtCell = 0.0f;  // world height of the ground there, after any flattening
  glm::vec2 position{0.0f};   // world x and z of the sample
  bool isAdded = false;

  static auto recordFields() {
    return std::make_tuple(std::pair{"heightAtCell", &TerrainPathCell::heightAtCell},
                           std::pair{"position", &TerrainPathCell::position},
                           std::pair{"isAdded", &TerrainPathCell::isAdded});
  }
};

}  // namespace platform
