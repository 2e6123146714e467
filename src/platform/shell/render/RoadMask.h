#pragma once
// How much of each patch of a terrain's ground is road, baked from the road meshes laid on it:
// the terrain's shader blends the road's colour in by it, so a road costs no pixels of its own.

#include "platform/shell/render/SceneView.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform::shell {

inline constexpr float kRoadMaskTexel = 0.5f;  // metres of ground a mask texel covers, at most
inline constexpr int kRoadMaskMaxSide = 2048;  // what every OpenGL ES 3 device can hold

struct RoadMask {
  int width = 1, height = 1;
  std::vector<uint8_t> coverage = {0};  // row by row along +z; 255 is all road
  glm::vec3 colour{0.0f};               // of the roads, as they look on screen
};

// `corner` is the terrain's corner in the world, `size` its extent along x and z.
RoadMask bakeRoadMask(glm::vec3 corner, glm::vec2 size,
                      const std::vector<const GroundRoad*>& roads);

}  // namespace platform::shell
