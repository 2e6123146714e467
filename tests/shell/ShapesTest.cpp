// The named shapes and the terrain's triangles: well formed, the size the scene expects, and
// facing outwards.

#include "platform/shell/render/GpuCache.h"
#include "platform/shell/render/ShapeCatalog.h"
#include "platform/shell/render/TerrainMesh.h"
#include "platform/shell/render/TerrainSurround.h"
#include "platform/terrain/Terrain.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace platform;
using namespace platform::shell;
using testing_support::json;

struct Bounds {
  glm::vec3 lo{1e9f}, hi{-1e9f};
};

Bounds boundsOf(const MeshData& m) {
  Bounds b;
  for (const glm::vec3& p : m.positions) {
    b.lo = glm::min(b.lo, p);
    b.hi = glm::max(b.hi, p);
  }
  return b;
}

// Of a closed solid, the triangles' normals point away from its middle on the whole.
float outwardShare(const MeshData& m) {
  const Bounds b = boundsOf(m);
  const glm::vec3 middle = (b.lo + b.hi) * 0.5f;
  float outward = 0.0f, total = 0.0f;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const glm::vec3 a = m.positions[m.indices[i]], c1 = m.positions[m.indices[i + 1]],
                    c2 = m.positions[m.indices[i + 2]];
    const glm::vec3 n = glm::cross(c1 - a, c2 - a);
    const float area = glm::length(n);
    if (area < 1e-9f) continue;
    total += area;
    if (glm::dot(n, (a + c1 + c2) / 3.0f - middle) > 0.0f) outward += area;
  }
  return total > 0.0f ? outward / total : 0.0f;
}

size_t triangles(const MeshData& m) {
  return m.indices.size() / 3;
}

// Every shape and every far stand-in, by name ("rock", "rock far").
std::vector<std::pair<std::string, MeshData>> everyMesh() {
  std::vector<std::pair<std::string, MeshData>> meshes;
  for (std::string_view name : knownShapes()) {
    meshes.emplace_back(std::string(name), buildShape(name));
    if (std::optional<MeshData> far = buildFarShape(name))
      meshes.emplace_back(std::string(name) + " far", std::move(*far));
  }
  return meshes;
}

TEST(ShapeCatalog, EveryShapeIsWellFormed) {
  for (const char* name : {"box", "sphere", "cylinder", "cone", "wheel", "jeep", "arrow", "arch",
                           "gate", "tree", "rock", "deer", "windmill", "sign", "water", "post"})
    EXPECT_TRUE(isKnownShape(name)) << name;
  for (const auto& [name, m] : everyMesh()) {
    ASSERT_FALSE(m.empty()) << name;
    EXPECT_EQ(m.indices.size() % 3, 0u) << name;
    EXPECT_EQ(m.normals.size(), m.positions.size()) << name;
    EXPECT_EQ(m.colours.size(), m.positions.size()) << name;
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertexCount()) << name;
    for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f) << name;
  }
}

// A stand-in takes the shape's place a few pixels across: it must cost far less and keep the
// shape's size, so that nothing seems to grow or shrink as it comes near.
TEST(ShapeCatalog, FarStandInsAreCheaperAndTheSameSize) {
  int standIns = 0;
  for (std::string_view name : knownShapes()) {
    const std::optional<MeshData> far = buildFarShape(name);
    if (!far) continue;
    ++standIns;
    const MeshData near = buildShape(name);
    EXPECT_LE(triangles(*far) * 2, triangles(near)) << name;
    const Bounds a = boundsOf(near), b = boundsOf(*far);
    const glm::vec3 size = a.hi - a.lo;
    for (int k = 0; k < 3; ++k) {
      const float tolerance = std::max(size[k] * 0.1f, 0.02f);
      EXPECT_NEAR(b.lo[k], a.lo[k], tolerance) << name << " axis " << k;
      EXPECT_NEAR(b.hi[k], a.hi[k], tolerance) << name << " axis " << k;
    }
  }
  EXPECT_GE(standIns, 4);
  // Shapes whose every part shows (a gate's chequers, a sign's face) have none.
  for (const char* name : {"box", "gate", "sign", "spaceship"}) EXPECT_FALSE(buildFarShape(name));
}

TEST(ShapeCatalog, SolidsFaceOutwards) {
  for (const char* name : {"box", "sphere", "cylinder", "cone"}) {
    EXPECT_GT(outwardShare(buildShape(name)), 0.99f) << name;
    if (std::optional<MeshData> far = buildFarShape(name)) {
      EXPECT_GT(outwardShare(*far), 0.99f) << name << " far";
    }
  }
}

// Culling and lighting both depend on the winding and the normals agreeing.
TEST(ShapeCatalog, TrianglesWindTheWayTheirNormalsPoint) {
  for (const auto& [name, m] : everyMesh()) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const glm::vec3 a = m.positions[m.indices[i]];
      const glm::vec3 n =
          glm::cross(m.positions[m.indices[i + 1]] - a, m.positions[m.indices[i + 2]] - a);
      if (glm::length(n) < 1e-7f) continue;
      ASSERT_GT(glm::dot(n, m.normals[m.indices[i]]), 0.0f) << name << " triangle " << i / 3;
    }
  }
}

struct Size {
  const char* name;
  glm::vec3 lo, hi;  // where the shape must lie within
  float tolerance;
};

TEST(ShapeCatalog, ShapesHaveTheSizesTheSceneIsBuiltFor) {
  const std::vector<Size> sizes = {
      {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f},
      {"cylinder", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f},
      {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 1e-4f},
      // Wheels: radius 0.4 about the x axis.
      {"wheel", {-0.2f, -0.43f, -0.43f}, {0.2f, 0.43f, 0.43f}, 0.0f},
      // The body stays above the ground under its wheels and clear of them sideways.
      {"jeep", {-1.15f, -0.75f, -2.3f}, {1.15f, 0.8f, 2.3f}, 0.0f},
      {"tree", {-2.0f, 0.0f, -2.0f}, {2.0f, 7.0f, 2.0f}, 1e-4f},
  };
  for (const Size& s : sizes) {
    const Bounds b = boundsOf(buildShape(s.name));
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(b.lo[k], s.lo[k] - s.tolerance) << s.name << " axis " << k;
      EXPECT_LE(b.hi[k], s.hi[k] + s.tolerance) << s.name << " axis " << k;
    }
  }
  EXPECT_NEAR(boundsOf(buildShape("wheel")).hi.y, 0.4f, 0.03f);
}

TEST(ShapeCatalog, AnUnknownNameIsABox) {
  EXPECT_FALSE(isKnownShape("spaceship"));
  EXPECT_EQ(buildShape("spaceship").positions, buildShape("box").positions);
}

testing_support::TestAppOptions groundScene(int resolution) {
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc(
      "Ground", 0,
      json::array(
          {{{"name", "Ground"},
            {"position", {5, 2, 5}},
            {"components",
             {{{"type", "Terrain"},
               {"fields", {{"size", {40, 8, 20}}, {"resolution", resolution}, {"seed", 3}}}}}}}}))};
  return o;
}

TEST(TerrainMesh, FollowsTheHeightfieldFacingUp) {
  testing_support::TestApp t(groundScene(9));
  Terrain& terrain = *t.object("Ground").get<Terrain>();
  const TerrainGeometry g = terrainGeometry(terrain);
  ASSERT_EQ(g.chunks.size(), 1u);
  const MeshData& m = g.mesh;
  // In the terrain's own frame: sample (3, 5) is 3 cells along x and 5 along z.
  const glm::vec3 p = m.positions[5 * 9 + 3];
  EXPECT_FLOAT_EQ(p.x, 15.0f);
  EXPECT_FLOAT_EQ(p.z, 12.5f);
  EXPECT_FLOAT_EQ(p.y, terrain.sampleHeight(3, 5));
  EXPECT_NEAR(p.y + 2.0f, terrain.heightAt(5 + 15.0f, 5 + 12.5f), 1e-4f);
  // The finest level: two triangles a cell, all facing up.
  const IndexRange fine = g.chunks[0].detail[0][0];
  const uint32_t surface = 8 * 8 * 6;
  ASSERT_EQ(fine.count, surface);
  for (uint32_t i = fine.first; i < fine.first + surface; i += 3) {
    const glm::vec3 a = m.positions[m.indices[i]];
    const glm::vec3 n =
        glm::cross(m.positions[m.indices[i + 1]] - a, m.positions[m.indices[i + 2]] - a);
    ASSERT_GT(n.y, 0.0f) << "triangle " << i / 3 << " faces down";
  }
  for (size_t v = 0; v < 81; ++v) EXPECT_GT(m.normals[v].y, 0.0f);
  for (uint32_t i : m.indices) ASSERT_LT(i, m.vertexCount());
}

TEST(TerrainMesh, ChunksCoverTheTerrainAtEveryLevelOfDetail) {
  testing_support::TestApp t(groundScene(70));  // 69 cells: chunks of 8, eight times, then 5
  Terrain& terrain = *t.object("Ground").get<Terrain>();
  const TerrainGeometry g = terrainGeometry(terrain);
  ASSERT_EQ(g.chunks.size(), 81u);
  for (int alongX = 0; alongX < kTerrainDetailLevels; ++alongX)
    for (int alongZ = 0; alongZ < kTerrainDetailLevels; ++alongZ) {
      // Seen from straight above, the surface triangles of one level tile the whole terrain.
      double area = 0.0;
      for (const TerrainChunk& c : g.chunks) {
        const IndexRange r = c.detail[static_cast<size_t>(alongX)][static_cast<size_t>(alongZ)];
        EXPECT_GT(r.count, 0u);
        for (uint32_t i = r.first; i < r.first + r.count; i += 3) {
          const uint32_t* tri = &g.mesh.indices[i];
          ASSERT_TRUE(tri[0] < 70 * 70 && tri[1] < 70 * 70 && tri[2] < 70 * 70) << "a skirt";
          const glm::vec3 a = g.mesh.positions[g.mesh.indices[i]];
          const glm::vec3 n = glm::cross(g.mesh.positions[g.mesh.indices[i + 1]] - a,
                                         g.mesh.positions[g.mesh.indices[i + 2]] - a);
          ASSERT_GT(n.y, 0.0f);
          area += static_cast<double>(n.y) * 0.5;
        }
      }
      EXPECT_NEAR(area, 40.0 * 20.0, 0.01) << "level " << alongX << " along x, " << alongZ;
    }
  // Coarser levels, along either axis, have fewer triangles.
  const auto& detail = g.chunks[0].detail;
  EXPECT_LT(detail[1][1].count, detail[0][0].count);
  EXPECT_LT(detail[3][3].count, detail[2][2].count);
  EXPECT_EQ(detail[0][2].count, detail[2][0].count);
  EXPECT_LT(detail[0][2].count, detail[0][1].count);
  // Each chunk's bounds hold its samples and skirts, and it knows how steep its steps are.
  for (const TerrainChunk& c : g.chunks) {
    EXPECT_LE(c.lo.y, c.hi.y - 0.1f);
    EXPECT_GE(c.hi.x, c.lo.x);
    EXPECT_GT(c.steepestStep, 0.0f);
    EXPECT_LT(c.steepestStep, c.hi.y - c.lo.y);
  }
  // Nine chunks by nine, row by row along +z: each knows the one across each side (towards
  // -z, +z, -x, +x), and has a skirt there at every level for when their detail differs.
  using Sides = std::array<int, kChunkSides>;
  EXPECT_EQ(g.chunks[0].neighbours, (Sides{kNoNeighbour, 9, kNoNeighbour, 1}));
  EXPECT_EQ(g.chunks[40].neighbours, (Sides{31, 49, 39, 41}));
  EXPECT_EQ(g.chunks[80].neighbours, (Sides{71, kNoNeighbour, 79, kNoNeighbour}));
  for (const TerrainChunk& c : g.chunks)
    for (const auto& level : c.skirts)
      for (const IndexRange& side : level) EXPECT_GT(side.count, 0u);
}

// As uploaded, each chunk numbers vertices of its own. With the samples numbered row by row
// across a terrain 257 wide, the two corners across a cell's diagonal were 256 apart and met in
// a software vertex cache's slot (numbers modulo 256) at every cell.
TEST(TerrainMesh, AsUploadedEachChunkDrawsTheSameTrianglesFromVerticesOfItsOwn) {
  testing_support::TestApp t(groundScene(257));
  Terrain& terrain = *t.object("Ground").get<Terrain>();
  const TerrainGeometry before = terrainGeometry(terrain);
  TerrainGeometry after = terrainGeometry(terrain);
  giveChunksTheirOwnVertices(after);
  ASSERT_EQ(after.chunks.size(), 32u * 32u);
  ASSERT_EQ(after.mesh.indices.size(), before.mesh.indices.size());
  uint32_t blockStart = 0;
  for (const TerrainChunk& c : after.chunks) {
    std::vector<IndexRange> ranges;
    for (const auto& alongX : c.detail) ranges.insert(ranges.end(), alongX.begin(), alongX.end());
    for (const auto& level : c.skirts) ranges.insert(ranges.end(), level.begin(), level.end());
    uint32_t lo = UINT32_MAX, hi = 0;
    for (const IndexRange& r : ranges)
      for (uint32_t i = r.first; i < r.first + r.count; ++i) {
        const uint32_t v = after.mesh.indices[i], old = before.mesh.indices[i];
        ASSERT_LT(v, after.mesh.vertexCount());
        ASSERT_EQ(after.mesh.positions[v], before.mesh.positions[old]) << "index " << i;
        ASSERT_EQ(after.mesh.normals[v], before.mesh.normals[old]);
        ASSERT_EQ(after.mesh.colours[v], before.mesh.colours[old]);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    EXPECT_EQ(lo, blockStart) << "a block of its own, after the chunk before";
    blockStart = hi + 1;
    // The finest surface first: its 9 x 9 samples take the block's first numbers.
    const IndexRange fine = c.detail[0][0];
    const auto* first = &after.mesh.indices[fine.first];
    EXPECT_EQ(*std::max_element(first, first + fine.count) - lo, 9u * 9u - 1u);
    for (uint32_t i = fine.first; i < fine.first + fine.count; i += 6)
      ASSERT_NE(after.mesh.indices[i + 1] % 256, after.mesh.indices[i + 2] % 256)
          << "a cell's corners across its diagonal share a slot";
  }
  EXPECT_EQ(blockStart, after.mesh.vertexCount());
}

// The height that a level of detail draws along the side x = 64 of chunk 43 of a 70-sample
// terrain (z from 32 to 40): straight between the samples it keeps.
float edgeDrawn(Terrain& terrain, int level, float z) {
  const int step = 1 << level;
  const int below = 32 + static_cast<int>((z - 32.0f) / static_cast<float>(step)) * step;
  const int above = std::min(below + step, 40);
  if (above == below) return terrain.sampleHeight(64, below);
  const float t = (z - static_cast<float>(below)) / static_cast<float>(above - below);
  return terrain.sampleHeight(64, below) * (1.0f - t) + terrain.sampleHeight(64, above) * t;
}

TEST(TerrainMesh, SkirtsHangJustBelowTheEdgeOfEveryOtherLevel) {
  testing_support::TestApp t(groundScene(70));
  Terrain& terrain = *t.object("Ground").get<Terrain>();
  const TerrainGeometry g = terrainGeometry(terrain);
  const MeshData& m = g.mesh;
  const float cellZ = 20.0f / 69.0f;
  float widestStep = 0.0f;
  for (float z = 32.0f; z <= 40.0f; z += 0.125f)
    for (int a = 0; a < kTerrainDetailLevels; ++a)
      for (int b = 0; b < kTerrainDetailLevels; ++b)
        widestStep = std::max(widestStep, edgeDrawn(terrain, a, z) - edgeDrawn(terrain, b, z));
  ASSERT_GT(widestStep, 0.05f) << "the side should be uneven enough to show a step";
  for (int level = 0; level < kTerrainDetailLevels; ++level) {
    // Each quad of the skirt: its two top corners and their twins below.
    const IndexRange r = g.chunks[43].skirts[static_cast<size_t>(level)][3];
    ASSERT_GT(r.count, 0u);
    for (uint32_t i = r.first; i < r.first + r.count; i += 12) {
      const glm::vec3 a = m.positions[m.indices[i]], a2 = m.positions[m.indices[i + 1]];
      const glm::vec3 b = m.positions[m.indices[i + 2]], b2 = m.positions[m.indices[i + 5]];
      EXPECT_LE(a.y - a2.y, widestStep + 0.11f) << "deeper than it needs to be";
      for (float f = 0.0f; f <= 1.0f; f += 0.125f) {
        const float z = (a.z + (b.z - a.z) * f) / cellZ;
        const float bottom = a2.y + (b2.y - a2.y) * f;
        for (int other = 0; other < kTerrainDetailLevels; ++other)
          EXPECT_LT(bottom, edgeDrawn(terrain, other, z)) << "level " << level << " at " << z;
      }
    }
  }
}

// Every triangle beyond the edge belongs to one piece or to the cliff, and each piece's box,
// which is all that decides whether it is drawn, holds its triangles and lies beyond the edge.
TEST(TerrainSurround, PiecesCoverTheLakeAndHillsOnceBeyondTheEdge) {
  testing_support::TestApp t(groundScene(70));
  Terrain& terrain = *t.object("Ground").get<Terrain>();
  const SurroundGeometry g = terrainSurround(terrain);
  ASSERT_FALSE(g.pieces.empty());
  std::vector<int> uses(g.mesh.indices.size() / 3, 0);
  const auto use = [&](IndexRange r) {
    ASSERT_EQ(r.first % 3, 0u);
    ASSERT_LE(r.first + r.count, g.mesh.indices.size());
    for (uint32_t i = r.first; i < r.first + r.count; i += 3) ++uses[i / 3];
  };
  use(g.cliff);
  EXPECT_GT(g.cliff.count, 0u);
  for (const SurroundPiece& piece : g.pieces) {
    use(piece.range);
    EXPECT_TRUE(piece.hi.x <= 0.0f || piece.lo.x >= 40.0f || piece.hi.z <= 0.0f ||
                piece.lo.z >= 20.0f)
        << "a piece over the terrain";
    for (uint32_t i = piece.range.first; i < piece.range.first + piece.range.count; ++i) {
      const glm::vec3 p = g.mesh.positions[g.mesh.indices[i]];
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, piece.lo)) &&
                  glm::all(glm::lessThanEqual(p, piece.hi)));
    }
  }
  for (int n : uses) ASSERT_EQ(n, 1);
}

}  // namespace
