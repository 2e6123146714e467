/*
 * Rasterises road triangles on the CPU into a coverage grid over the terrain, seen from above.
 * bakeRoadMask sizes the grid, moves each road's vertices into texel units and has coverTriangle
 * set one bit per sample point hit. Those bits gather across all the roads before they are counted
 * into bytes, so the counting must come after the last triangle. The border is cleared last, on
 * the finished bytes.
 */
#include "platform/shell/render/RoadMask.h"

#include "platform/render/Mesh.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::shell {

namespace {

// Each texel is tested at 4x4 points, so the road's edges come out smooth.
constexpr int kSamplesAcross = 4;

// Rounds up so that a texel spans no more than kRoadMaskTexel: 100.3 m gives 201 texels. Past 1024
// m the side stays at kRoadMaskMaxSide and the texels stretch instead.
int side(float extent) {
  return std::clamp(static_cast<int>(std::ceil(extent / kRoadMaskTexel)), 1, kRoadMaskMaxSide);
}

float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Accepts either winding, since the signs need only agree. Points exactly on an edge count as
// inside, so two triangles sharing an edge leave no gap.
bool inside(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
  const float e0 = edge(a, b, p), e1 = edge(b, c, p), e2 = edge(c, a, p);
  return (e0 >= 0.0f && e1 >= 0.0f && e2 >= 0.0f) || (e0 <= 0.0f && e1 <= 0.0f && e2 <= 0.0f);
}

// Marks the sample points of the texels under one triangle, given in texels.
void coverTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, int width, int height,
                   std::vector<uint16_t>& samples) {
  const glm::vec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
  const int x0 = std::max(static_cast<int>(std::floor(lo.x)), 0);
  const int z0 = std::max(static_cast<int>(std::floor(lo.y)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(hi.x)), width - 1);
  const int z1 = std::min(static_cast<int>(std::ceil(hi.y)), height - 1);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      uint16_t& bits = samples[static_cast<size_t>(z * width + x)];
      for (int s = 0; s < kSamplesAcross * kSamplesAcross; ++s) {
        const glm::vec2 p(static_cast<float>(x) +
                              (static_cast<float>(s % kSamplesAcross) + 0.5f) / kSamplesAcross,
                          static_cast<float>(z) +
                              (static_cast<float>(s / kSamplesAcross) + 0.5f) / kSamplesAcross);
        // Bit s is column s % 4, row s / 4: s = 6 lies at (0.625, 0.375) of the texel. Or-ing
        // counts a point once however many triangles overlap it.
        if (inside(a, b, c, p)) bits = static_cast<uint16_t>(bits | (1u << s));
      }
    }
}

// The ground beyond the terrain's edge reads the edge texels (clamped): no road there.
void clearBorder(RoadMask& mask) {
  for (int x = 0; x < mask.width; ++x) {
    mask.coverage[static_cast<size_t>(x)] = 0;
    mask.coverage[static_cast<size_t>((mask.height - 1) * mask.width + x)] = 0;
  }
  for (int z = 0; z < mask.height; ++z) {
    mask.coverage[static_cast<size_t>(z * mask.width)] = 0;
    mask.coverage[static_cast<size_t>(z * mask.width + mask.width - 1)] = 0;
  }
}

}  // namespace

RoadMask bakeRoadMask(glm::vec3 corner, glm::vec2 size,
                      const std::vector<const GroundRoad*>& roads) {
  RoadMask mask;
  // The negated comparisons also turn away NaN sizes. The mask returned is a single texel without
  // road.
  if (roads.empty() || !(size.x > 0.0f) || !(size.y > 0.0f)) return mask;
  mask.width = side(size.x);
  mask.height = side(size.y);
  mask.colour = glm::vec3(roads.front()->colour);
  const glm::vec2 texelsPerMetre = glm::vec2(mask.width, mask.height) / size;
  std::vector<uint16_t> samples(static_cast<size_t>(mask.width * mask.height), 0);
  for (const GroundRoad* road : roads) {
    const Mesh& mesh = *road->mesh;
    std::vector<glm::vec2> at;
    at.reserve(mesh.vertices.size());
    for (const glm::vec3& v : mesh.vertices) {
      const glm::vec3 world(road->model * glm::vec4(v, 1.0f));
      at.emplace_back((glm::vec2(world.x, world.z) - glm::vec2(corner.x, corner.z)) *
                      texelsPerMetre);
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
      // A triangle with an index past the vertices is skipped.
      if (a < at.size() && b < at.size() && c < at.size())
        coverTriangle(at[a], at[b], at[c], mask.width, mask.height, samples);
    }
  }
  mask.coverage.resize(samples.size());
  constexpr int kSamples = kSamplesAcross * kSamplesAcross;
  std::transform(samples.begin(), samples.end(), mask.coverage.begin(), [](uint16_t bits) {
    // 8 of 16 points give 127, all 16 give 255.
    return static_cast<uint8_t>(std::popcount(bits) * 255 / kSamples);
  });
  clearBorder(mask);
  return mask;
}

}  // namespace platform::shell
