#pragma once
// The triangles of a heightfield terrain, in the terrain's own frame (its corner at the
// origin), split along the same cell diagonal as its collider and its height queries, coloured
// by height and slope (a colour's alpha is the vertex's distance to a road, RoadEdges.h). The
// terrain comes in square chunks, each with index lists at three levels of detail (every
// sample, every second, every fourth) and, for each level, a skirt hanging from each of its
// four sides: drawn only where the chunk meets one of other detail (or none), they close the
// cracks there. Chunks out of view are not drawn at all.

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

// A chunk's sides, and the neighbour across each: towards -z, +z, -x and +x.
inline constexpr int kChunkSides = 4;
inline constexpr int kNoNeighbour = -1;

struct TerrainChunk {
  glm::vec3 lo{0.0f}, hi{0.0f};                         // bounds in the terrain's frame
  std::array<IndexRange, kTerrainDetailLevels> detail;  // the surface, finest first
  std::array<std::array<IndexRange, kChunkSides>, kTerrainDetailLevels> skirts;
  std::array<int, kChunkSides> neighbours{kNoNeighbour, kNoNeighbour, kNoNeighbour, kNoNeighbour};
};

struct TerrainGeometry {
  MeshData mesh;  // the samples row by row along +z, then the skirts' lower edges
  std::vector<TerrainChunk> chunks;
};

TerrainGeometry terrainGeometry(Terrain& terrain);

}  // namespace platform::shell
