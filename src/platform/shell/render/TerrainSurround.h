#pragma once
// What lies beyond a terrain's edge, so that the ground never ends in a void: a cliff from the
// edge down into a lake that laps round the terrain, and low hills rising out of it towards
// the horizon, where the haze takes them. Coarse (tens of metres a cell) and vertex-lit like
// the ground, so it costs little to draw; nothing stands or collides there.

#include "platform/shell/render/MeshData.h"
#include "platform/shell/render/TerrainMesh.h"

#include <vector>

namespace platform {
class Terrain;
}

namespace platform::shell {

// Metres below the terrain's base: the lake's surface.
inline constexpr float kLakeDepth = 19.0f;
// Metres from the terrain's edge to the surround's outer rim, past the farthest haze.
inline constexpr float kSurroundReach = 700.0f;

// One cell of the lake and hills: its triangles and the box round them.
struct SurroundPiece {
  IndexRange range;
  glm::vec3 lo{0.0f}, hi{0.0f};
};

// The cells come round the terrain in wedges, the outermost of each wedge first, so that those
// left to draw where nearer ground hides the rest tend to follow each other in the index list.
struct SurroundGeometry {
  MeshData mesh;
  std::vector<SurroundPiece> pieces;
  IndexRange cliff;  // all four sides; turned away from an eye over the terrain
};

// In the terrain's own frame (its corner at the origin), like its own triangles.
SurroundGeometry terrainSurround(Terrain& terrain);

}  // namespace platform::shell
