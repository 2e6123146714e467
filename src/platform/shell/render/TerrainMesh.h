#pragma once
// The triangles of a heightfield terrain, in the terrain's own frame (its corner at the
// origin), split along the same cell diagonal as its collider and its height queries, coloured
// by height and slope (a colour's alpha is the vertex's distance to a road, RoadEdges.h). The
// terrain comes in small square chunks, each with index lists at four levels of detail along
// each axis (every sample, every second, fourth or eighth), chosen apart: ground seen at a
// grazing angle can be coarse along the view and fine across it. For each level there is a
// skirt hanging from each of the chunk's four sides: drawn only where the chunk meets one of
// other detail along that side (or none), they close the cracks there.

#include "platform/shell/render/MeshData.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Terrain;
}

namespace platform::shell {

inline constexpr int kTerrainDetailLevels = 4;
inline constexpr int kChunkCells = 8;  // cells along a chunk's side

struct IndexRange {
  uint32_t first = 0;  // in indices
  uint32_t count = 0;
};

// A chunk's sides, and the neighbour across each: towards -z, +z, -x and +x.
inline constexpr int kChunkSides = 4;
inline constexpr int kNoNeighbour = -1;

// Levels of detail along x and along z: a step of the surface spans 2^level cells.
struct ChunkDetail {
  int alongX = 0;
  int alongZ = 0;
  bool operator==(const ChunkDetail&) const = default;
};

// The level along a side: the sides towards -z and +z run along x.
inline int levelAlongSide(ChunkDetail detail, int side) {
  return side < 2 ? detail.alongX : detail.alongZ;
}

struct TerrainChunk {
  glm::vec3 lo{0.0f}, hi{0.0f};  // bounds in the terrain's frame
  float steepestStep = 0.0f;     // metres up or down from one sample to the next, at most
  // The surface at each level along x, then along z: detail[0][0] is the finest.
  std::array<std::array<IndexRange, kTerrainDetailLevels>, kTerrainDetailLevels> detail;
  // Each side's skirt at each level along that side.
  std::array<std::array<IndexRange, kChunkSides>, kTerrainDetailLevels> skirts;
  std::array<int, kChunkSides> neighbours{kNoNeighbour, kNoNeighbour, kNoNeighbour, kNoNeighbour};
};

struct TerrainGeometry {
  MeshData mesh;  // the samples row by row along +z, then the skirts' lower edges
  std::vector<TerrainChunk> chunks;
};

TerrainGeometry terrainGeometry(Terrain& terrain);

}  // namespace platform::shell
