#pragma once
// The triangles of a heightfield terrain, in the terrain's own frame (its corner at the
// origin), split along the same cell diagonal as its collider and its height queries, coloured
// by height and slope. The
// terrain comes in square chunks, each with index lists at three levels of detail (every
// sample, every second, every fourth) and skirts hanging from its edges, so that chunks of
// different detail meet without cracks and those out of view are not drawn at all.

#include "platform/shell/render/MeshData.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Terrain;
}

namespace platform::shell {

inline constexpr int kTerrainDetailLevels = 3;
inline constexpr int kChunkCells = 32;  // cells along a chunk's side

struct IndexRange {
  uint32_t first = 0;  // in indices
  uint32_t count = 0;
};

struct TerrainChunk {
  glm::vec3 lo{0.0f}, hi{0.0f};                         // bounds in the terrain's frame
  std::array<IndexRange, kTerrainDetailLevels> detail;  // finest first
};

struct TerrainGeometry {
  MeshData mesh;  // the samples row by row along +z, then the skirts' lower edges
  std::vector<TerrainChunk> chunks;
};

TerrainGeometry terrainGeometry(Terrain& terrain);

}  // namespace platform::shell
