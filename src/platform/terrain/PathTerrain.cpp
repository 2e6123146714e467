#include "platform/terrain/PathTerrain.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
constexpr float kProfileSmoothing = 6.0f;  // world units: the spread of the Gaussian average
constexpr float kBankWidth = 4.0f;         // narrowest blend beside the levelled strip
constexpr float kBankSlope = 0.6f;  // steepest rise of a bank over its ground, about 31 degrees
constexpr float kSmoothstepSteepest = 1.5f;  // a smoothstep's steepest slope, over its width

// Where the terrain's samples lie in the world.
struct SampleGrid {
  glm::vec3 origin;
  float stepX;
  float stepZ;
  int32_t resolution;

  explicit SampleGrid(Terrain& terrain) {
    terrain.samples();  // settles the resolution of generated terrains
    origin = terrain.object().position();
    resolution = terrain.resolution;
    const auto cells = static_cast<float>(std::max(resolution - 1, 1));
    stepX = terrain.size.x / cells;
    stepZ = terrain.size.z / cells;
  }
  float step() const { return std::max(stepX, stepZ); }
  glm::vec2 at(int32_t ix, int32_t iz) const {
    return {origin.x + static_cast<float>(ix) * stepX, origin.z + static_cast<float>(iz) * stepZ};
  }
  int32_t column(float worldX) const { return index(worldX - origin.x, stepX); }
  int32_t row(float worldZ) const { return index(worldZ - origin.z, stepZ); }

 private:
  int32_t index(float offset, float step) const {
    if (!(step > 0.0f)) return 0;
    const float i = std::clamp(offset / step, -1.0f, static_cast<float>(resolution));
    return static_cast<int32_t>(std::floor(i));
  }
};

struct SampleNearPath {
  int32_t ix;
  int32_t iz;
  glm::vec2 at;
  PathProjection nearest;
};

struct GridBox {
  int32_t x0, x1, z0, z1;
  bool empty() const { return x1 < x0 || z1 < z0; }
};

GridBox boxAround(const SampleGrid& grid, glm::vec2 lo, glm::vec2 hi, float reach) {
  const int32_t last = grid.resolution - 1;
  return {std::max(grid.column(lo.x - reach), 0), std::min(grid.column(hi.x + reach) + 1, last),
          std::max(grid.row(lo.y - reach), 0), std::min(grid.row(hi.y + reach) + 1, last)};
}

GridBox boxOfLine(const SampleGrid& grid, const PathCentreLine& line, float reach) {
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const CentrePoint& p : line.points()) {
    lo = glm::min(lo, glm::vec2(p.position.x, p.position.z));
    hi = glm::max(hi, glm::vec2(p.position.x, p.position.z));
  }
  return boxAround(grid, lo, hi, reach);
}

// Each sample within reach of the line, once, with its nearest point of the line. Walks
// segment by segment over only the samples near each one; `reach` holds each segment's own.
std::vector<SampleNearPath> samplesNearPath(const SampleGrid& grid, const PathCentreLine& line,
                                            const std::vector<float>& reach) {
  const float widest = reach.empty() ? 0.0f : *std::max_element(reach.begin(), reach.end());
  const GridBox whole = boxOfLine(grid, line, widest);
  if (whole.empty()) return {};
  const auto width = static_cast<size_t>(whole.x1 - whole.x0 + 1);
  const auto height = static_cast<size_t>(whole.z1 - whole.z0 + 1);
  std::vector<PathProjection> best(width * height);
  std::vector<float> bestReach(width * height, 0.0f);
  for (PathProjection& p : best) p.distance = std::numeric_limits<float>::infinity();
  const auto& points = line.points();
  for (size_t s = 0; s < line.segmentCount(); ++s) {
    const glm::vec2 a(points[s].position.x, points[s].position.z);
    const glm::vec2 b(points[s + 1].position.x, points[s + 1].position.z);
    const GridBox box = boxAround(grid, glm::min(a, b), glm::max(a, b), reach[s]);
    for (int32_t iz = box.z0; iz <= box.z1; ++iz)
      for (int32_t ix = box.x0; ix <= box.x1; ++ix) {
        const PathProjection p = line.projectOnSegment(s, grid.at(ix, iz));
        const size_t at =
            static_cast<size_t>(iz - whole.z0) * width + static_cast<size_t>(ix - whole.x0);
        if (p.distance < best[at].distance) {
          best[at] = p;
          bestReach[at] = reach[s];
        }
      }
  }
  std::vector<SampleNearPath> out;
  for (int32_t iz = whole.z0; iz <= whole.z1; ++iz)
    for (int32_t ix = whole.x0; ix <= whole.x1; ++ix) {
      const size_t at =
          static_cast<size_t>(iz - whole.z0) * width + static_cast<size_t>(ix - whole.x0);
      if (best[at].distance <= bestReach[at]) out.push_back({ix, iz, grid.at(ix, iz), best[at]});
    }
  return out;
}

std::vector<SampleNearPath> samplesNearPath(const SampleGrid& grid, const PathCentreLine& line,
                                            float reach) {
  return samplesNearPath(grid, line, std::vector<float>(line.segmentCount(), reach));
}

float smoothstep01(float s) {
  s = std::clamp(s, 0.0f, 1.0f);
  return s * s * (3.0f - 2.0f * s);
}

// Every terrain triangle that the road's edge crosses lies wholly inside this distance.
float levelledHalfWidth(float cellStep, float roadHalfWidth) {
  return roadHalfWidth + cellStep * 1.5f;
}
float levelledHalfWidth(const SampleGrid& grid, float roadHalfWidth) {
  return levelledHalfWidth(grid.step(), roadHalfWidth);
}

// Wide enough that a deep cut or a high fill still slopes gently back to the ground.
float bankWidth(float cellStep, float heightToBridge) {
  const float gentle = kSmoothstepSteepest * std::abs(heightToBridge) / kBankSlope;
  return std::max({kBankWidth, cellStep * 2.0f, gentle});
}
float bankWidth(const SampleGrid& grid, float heightToBridge) {
  return bankWidth(grid.step(), heightToBridge);
}
// How far from each segment the ground must be blended: out to where a bank that bridges the
// ground's height there has reached the ground. Probing across the road finds it, so that a
// road over gentle ground does not search as far as one cut into a steep hillside.
std::vector<float> bankReach(Terrain& terrain, const SampleGrid& grid, const PathCentreLine& line) {
  constexpr float kProbeStep = 2.0f;
  constexpr float kMargin = 1.25f;
  constexpr size_t kSpread = 12;  // segments on either side that share the widest reach
  const float farthest =
      levelledHalfWidth(grid, line.maxHalfWidth()) + bankWidth(grid, terrain.size.y);
  const auto& points = line.points();
  std::vector<float> own(line.segmentCount(), 0.0f);
  for (size_t s = 0; s < own.size(); ++s) {
    const glm::vec3 mid = (points[s].position + points[s + 1].position) * 0.5f;
    const glm::vec2 across = line.across(s);
    const float inner = levelledHalfWidth(grid, points[s].halfWidth);
    float needed = inner + bankWidth(grid, 0.0f);
    for (const float side : {-1.0f, 1.0f})
      for (float d = inner; d <= farthest; d += kProbeStep) {
        const glm::vec2 at = glm::vec2(mid.x, mid.z) + across * (side * d);
        const float ground =
            grid.origin.y + terrain.heightFromCorner(at.x - grid.origin.x, at.y - grid.origin.z);
        const float blendEnds = inner + bankWidth(grid, ground - mid.y);
        if (d <= blendEnds) needed = std::max(needed, blendEnds);
      }
    own[s] = std::min(needed * kMargin + grid.step(), farthest);
  }
  std::vector<float> reach(own.size());
  for (size_t s = 0; s < own.size(); ++s) {
    const size_t from = s > kSpread ? s - kSpread : 0;
    const size_t to = std::min(own.size(), s + kSpread + 1);
    reach[s] = *std::max_element(own.begin() + static_cast<std::ptrdiff_t>(from),
                                 own.begin() + static_cast<std::ptrdiff_t>(to));
  }
  return reach;
}
}  // namespace

// Near the ends the weights of the samples that exist are renormalised, so the profile stays
// smooth right up to the ends.
std::vector<float> smoothedProfile(const PathCentreLine& line, const std::vector<float>& values) {
  const auto& points = line.points();
  const float sigma = kProfileSmoothing;
  const float window = 3.0f * sigma;
  std::vector<float> out(values.size());
  size_t first = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    while (points[i].progress - points[first].progress > window) ++first;
    double sum = 0.0, weights = 0.0;
    for (size_t k = first; k < values.size() && points[k].progress - points[i].progress <= window;
         ++k) {
      const float d = (points[k].progress - points[i].progress) / sigma;
      const double w = std::exp(-0.5 * static_cast<double>(d * d));
      sum += w * static_cast<double>(values[k]);
      weights += w;
    }
    out[i] = static_cast<float>(sum / weights);
  }
  return out;
}

float groundBesideRoad(float ground, float road, float distance, float halfWidth, float cellStep) {
  const float inner = levelledHalfWidth(cellStep, halfWidth);
  const float towardGround = smoothstep01((distance - inner) / bankWidth(cellStep, ground - road));
  return road + (ground - road) * towardGround;
}

void setRoadProfile(Terrain& terrain, PathCentreLine& line, bool levelled) {
  const auto& points = line.points();
  std::vector<float> heights(points.size());
  const glm::vec3 corner = terrain.object().position();
  for (size_t i = 0; i < points.size(); ++i)
    heights[i] = corner.y + terrain.heightFromCorner(points[i].position.x - corner.x,
                                                     points[i].position.z - corner.z);
  if (levelled) heights = smoothedProfile(line, heights);
  for (size_t i = 0; i < points.size(); ++i) line.setHeight(i, heights[i]);
}

void levelTerrainUnderPath(Terrain& terrain, const PathCentreLine& line) {
  if (line.empty()) return;
  const SampleGrid grid(terrain);
  const std::vector<SampleNearPath> near =
      samplesNearPath(grid, line, bankReach(terrain, grid, line));
  // Targets first, writes after, so every blend starts from the untouched ground.
  std::vector<float> targets;
  targets.reserve(near.size());
  for (const SampleNearPath& s : near) {
    const float ground = terrain.sampleHeight(s.ix, s.iz) + grid.origin.y;
    targets.push_back(groundBesideRoad(ground, s.nearest.nearest.y, s.nearest.distance,
                                       s.nearest.halfWidth, grid.step()));
  }
  for (size_t i = 0; i < near.size(); ++i)
    terrain.setSampleHeight(near[i].ix, near[i].iz, targets[i] - grid.origin.y);
}

// Samples within half a cell of the road's edge count, so that a road narrower than a cell
// still covers a row of cells.
std::vector<TerrainPathCell> cellsUnderPath(Terrain& terrain, const PathCentreLine& line) {
  if (line.empty()) return {};
  const SampleGrid grid(terrain);
  const float margin = grid.step() * 0.5f;
  std::vector<TerrainPathCell> cells;
  for (const SampleNearPath& s : samplesNearPath(grid, line, line.maxHalfWidth() + margin)) {
    if (s.nearest.distance > s.nearest.halfWidth + margin) continue;
    cells.push_back({terrain.sampleHeight(s.ix, s.iz) + grid.origin.y, s.at, true});
  }
  return cells;
}

}  // namespace platform
