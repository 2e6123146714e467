#include "platform/shell/render/TerrainSurround.h"

#include "platform/shell/render/GroundColours.h"
#include "platform/shell/render/RoadEdges.h"
#include "platform/terrain/Terrain.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::shell {

namespace {

constexpr float kCell = 50.0f;        // metres; the haze hides anything finer out there
constexpr float kShore = 60.0f;       // open water between the cliff and the first hills
constexpr float kHillRise = 260.0f;   // metres over which the hills reach their full height
constexpr float kHillHeight = 70.0f;  // above the lake
constexpr float kLakeBed = 8.0f;      // below the surface, where the ground dips under it
constexpr int kCliffSamples = 4;      // terrain samples along one face of the cliff
constexpr float kCliffSlump = 4.0f;   // metres the cliff's foot reaches out into the lake
const glm::vec3 kWater{0.14f, 0.34f, 0.5f};
const glm::vec3 kCliffRock{0.46f, 0.42f, 0.37f};
constexpr int kWedges = 24;  // round the terrain, for the order of the cells

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Metres from `p` to the nearest point of the terrain's rectangle; 0 on or inside it.
float beyondEdge(glm::vec2 p, glm::vec2 size) {
  return glm::length(glm::max(glm::max(-p, p - size), glm::vec2(0.0f)));
}

// The surround's ground before the lake fills it: under water near the cliff, rising into
// rolling hills further out.
float groundHeight(glm::vec2 p, glm::vec2 size) {
  const float rise = smoothstep(kShore, kShore + kHillRise, beyondEdge(p, size));
  const float hills = 0.55f + 0.3f * glm::simplex(p / 310.0f) + 0.15f * glm::simplex(p / 97.0f);
  return -kLakeDepth - kLakeBed + rise * (kLakeBed + kHillHeight * hills);
}

// Grid lines along one axis: whole cells outside, the terrain's side in equal steps inside,
// so that the inner ring meets the terrain's edge exactly.
std::vector<float> gridLines(float side) {
  const int outer = static_cast<int>(kSurroundReach / kCell);
  const int inner = std::max(1, static_cast<int>(std::ceil(side / kCell)));
  std::vector<float> lines;
  for (int i = outer; i > 0; --i) lines.push_back(-static_cast<float>(i) * kCell);
  for (int i = 0; i <= inner; ++i)
    lines.push_back(side * static_cast<float>(i) / static_cast<float>(inner));
  for (int i = 1; i <= outer; ++i) lines.push_back(side + static_cast<float>(i) * kCell);
  return lines;
}

// Adds a triangle turned so that its front faces along `facing`.
void addFacing(MeshData& m, uint32_t a, uint32_t b, uint32_t c, glm::vec3 facing) {
  const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (glm::dot(n, facing) >= 0.0f)
    m.indices.insert(m.indices.end(), {a, b, c});
  else
    m.indices.insert(m.indices.end(), {a, c, b});
}

void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d, glm::vec3 facing) {
  addFacing(m, a, b, c, facing);
  addFacing(m, c, b, d, facing);
}

void addLakeAndHills(MeshData& m, std::vector<SurroundPiece>& pieces, glm::vec2 size) {
  const std::vector<float> xs = gridLines(size.x), zs = gridLines(size.y);
  const auto first = m.vertexCount();
  const auto at = [&](size_t i, size_t j) {
    return first + static_cast<uint32_t>(j * xs.size() + i);
  };
  for (float z : zs)
    for (float x : xs) {
      const glm::vec2 p(x, z);
      const float ground = groundHeight(p, size);
      const bool wet = ground <= -kLakeDepth;
      glm::vec3 normal(0.0f, 1.0f, 0.0f);
      if (!wet) {
        const float e = 5.0f;
        const float hx =
            groundHeight(p + glm::vec2(e, 0.0f), size) - groundHeight(p - glm::vec2(e, 0.0f), size);
        const float hz =
            groundHeight(p + glm::vec2(0.0f, e), size) - groundHeight(p - glm::vec2(0.0f, e), size);
        normal = glm::normalize(glm::vec3(-hx, 2.0f * e, -hz));
      }
      const float height = std::max(ground, -kLakeDepth);
      m.positions.emplace_back(x, height, z);
      m.normals.push_back(normal);
      const glm::vec3 colour =
          wet ? kWater : groundColour((height + kLakeDepth) / kHillHeight, 1.0f - normal.y, p);
      m.colours.push_back(offRoad(colour));
    }
  struct Cell {
    int wedge;
    float out;  // metres beyond the terrain's edge
    size_t i, j;
  };
  std::vector<Cell> cells;
  const glm::vec2 centre = size * 0.5f;
  for (size_t j = 0; j + 1 < zs.size(); ++j)
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      const bool insideX = xs[i] >= 0.0f && xs[i + 1] <= size.x;
      const bool insideZ = zs[j] >= 0.0f && zs[j + 1] <= size.y;
      if (insideX && insideZ) continue;  // the terrain itself
      const glm::vec2 middle((xs[i] + xs[i + 1]) * 0.5f, (zs[j] + zs[j + 1]) * 0.5f);
      const float turn =
          std::atan2(middle.x - centre.x, middle.y - centre.y) / glm::two_pi<float>();
      const int wedge = static_cast<int>(std::floor((turn + 0.5f) * kWedges)) % kWedges;
      cells.push_back({wedge, beyondEdge(middle, size), i, j});
    }
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return a.wedge != b.wedge ? a.wedge < b.wedge : a.out > b.out;
  });
  for (const Cell& c : cells) {
    SurroundPiece piece;
    piece.range.first = static_cast<uint32_t>(m.indices.size());
    const std::array<uint32_t, 4> corners = {at(c.i, c.j), at(c.i, c.j + 1), at(c.i + 1, c.j),
                                             at(c.i + 1, c.j + 1)};
    addQuad(m, corners[0], corners[1], corners[2], corners[3], glm::vec3(0, 1, 0));
    piece.range.count = static_cast<uint32_t>(m.indices.size()) - piece.range.first;
    piece.lo = piece.hi = m.positions[corners[0]];
    for (uint32_t v : corners) {
      piece.lo = glm::min(piece.lo, m.positions[v]);
      piece.hi = glm::max(piece.hi, m.positions[v]);
    }
    pieces.push_back(piece);
  }
}

// One side of the cliff: a strip from the terrain's edge down into the lake, its foot
// slumped outwards a little so that it reads as rock rather than a wall.
void addCliffSide(MeshData& m, Terrain& terrain, glm::ivec2 start, glm::ivec2 step,
                  glm::vec3 outward) {
  const int n = terrain.resolution;
  const float cell = terrain.size.x / static_cast<float>(n - 1);
  const float cellZ = terrain.size.z / static_cast<float>(n - 1);
  uint32_t previousTop = 0;
  for (int k = 0;; k = std::min(k + kCliffSamples, n - 1)) {
    const glm::ivec2 s = start + step * k;
    const glm::vec3 top(static_cast<float>(s.x) * cell, terrain.sampleHeight(s.x, s.y),
                        static_cast<float>(s.y) * cellZ);
    const float jag = glm::simplex(glm::vec2(top.x + top.z, 3.7f) / 23.0f);
    const glm::vec3 middle =
        glm::vec3(top.x, (top.y - kLakeDepth) * 0.5f, top.z) + outward * (1.0f + jag);
    const glm::vec3 foot = glm::vec3(top.x, -kLakeDepth - 1.0f, top.z) + outward * kCliffSlump;
    const uint32_t t = m.vertexCount();
    for (const glm::vec3& p : {top, middle, foot}) {
      m.positions.push_back(p);
      m.normals.push_back(glm::normalize(outward + glm::vec3(0.0f, 0.25f, 0.0f)));
      m.colours.push_back(offRoad(kCliffRock * (0.9f + 0.12f * jag)));
    }
    if (k > 0) {
      addQuad(m, previousTop, t, previousTop + 1, t + 1, outward);
      addQuad(m, previousTop + 1, t + 1, previousTop + 2, t + 2, outward);
    }
    previousTop = t;
    if (k == n - 1) break;
  }
}

}  // namespace

SurroundGeometry terrainSurround(Terrain& terrain) {
  SurroundGeometry g;
  MeshData& m = g.mesh;
  const int n = terrain.resolution;
  if (n < 2 || terrain.samples().size() != static_cast<size_t>(n) * static_cast<size_t>(n))
    return g;
  addLakeAndHills(m, g.pieces, {terrain.size.x, terrain.size.z});
  g.cliff.first = static_cast<uint32_t>(m.indices.size());
  const int last = n - 1;
  addCliffSide(m, terrain, {0, 0}, {1, 0}, {0.0f, 0.0f, -1.0f});
  addCliffSide(m, terrain, {0, last}, {1, 0}, {0.0f, 0.0f, 1.0f});
  addCliffSide(m, terrain, {0, 0}, {0, 1}, {-1.0f, 0.0f, 0.0f});
  addCliffSide(m, terrain, {last, 0}, {0, 1}, {1.0f, 0.0f, 0.0f});
  g.cliff.count = static_cast<uint32_t>(m.indices.size()) - g.cliff.first;
  return g;
}

}  // namespace platform::shell
