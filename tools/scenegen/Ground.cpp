#include "Ground.h"

#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <cmath>

namespace scenegen {

namespace {
// The road's own constants (platform/terrain/PathTerrain.cpp): how far its height profile is
// smoothed along the line, and how its banks meet the ground.
constexpr float kProfileSmoothing = 6.0f;
constexpr float kBankWidth = 4.0f;
constexpr float kBankSlope = 0.6f;
constexpr float kSmoothstepSteepest = 1.5f;

float smoothstep01(float s) {
  s = std::clamp(s, 0.0f, 1.0f);
  return s * s * (3.0f - 2.0f * s);
}
}  // namespace

Ground::Ground(const TerrainPlan& plan) : plan_(plan) {
  platform::Terrain terrain;
  terrain.size = {plan.size, plan.maxHeight, plan.size};
  terrain.resolution = plan.resolution;
  terrain.seed = plan.seed;
  terrain.hillScale = plan.hillScale;
  heights_ = terrain.samples();
}

float Ground::sample(int ix, int iz) const {
  const int n = plan_.resolution;
  ix = std::clamp(ix, 0, n - 1);
  iz = std::clamp(iz, 0, n - 1);
  return heights_[static_cast<size_t>(iz * n + ix)] * plan_.maxHeight;
}

// Two triangles per cell, split as the terrain splits them.
float Ground::raw(glm::vec2 at) const {
  const int n = plan_.resolution;
  const glm::vec2 corner = plan_.corner();
  const float gx =
      std::clamp((at.x - corner.x) / plan_.size, 0.0f, 1.0f) * static_cast<float>(n - 1);
  const float gz =
      std::clamp((at.y - corner.y) / plan_.size, 0.0f, 1.0f) * static_cast<float>(n - 1);
  const int x0 = std::min(static_cast<int>(gx), n - 2);
  const int z0 = std::min(static_cast<int>(gz), n - 2);
  const float fx = gx - static_cast<float>(x0);
  const float fz = gz - static_cast<float>(z0);
  const float h00 = sample(x0, z0), h10 = sample(x0 + 1, z0);
  const float h01 = sample(x0, z0 + 1), h11 = sample(x0 + 1, z0 + 1);
  if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
  return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

void Ground::profile(platform::PathCentreLine& line) const {
  const auto& points = line.points();
  std::vector<float> under(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    under[i] = raw({points[i].position.x, points[i].position.z});
  const float window = 3.0f * kProfileSmoothing;
  size_t first = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (points[i].progress - points[first].progress > window) ++first;
    double sum = 0.0, weights = 0.0;
    for (size_t k = first; k < points.size() && points[k].progress - points[i].progress <= window;
         ++k) {
      const float d = (points[k].progress - points[i].progress) / kProfileSmoothing;
      const double w = std::exp(-0.5 * static_cast<double>(d * d));
      sum += w * static_cast<double>(under[k]);
      weights += w;
    }
    line.setHeight(i, static_cast<float>(sum / weights));
  }
}

float Ground::withRoad(glm::vec2 at, const platform::PathCentreLine& line) const {
  const float ground = raw(at);
  const auto nearest = line.project(at);
  if (!nearest) return ground;
  const float road = nearest->nearest.y;
  const float inner = nearest->halfWidth + plan_.step() * 1.5f;
  const float bank = std::max({kBankWidth, plan_.step() * 2.0f,
                               kSmoothstepSteepest * std::abs(ground - road) / kBankSlope});
  return road + (ground - road) * smoothstep01((nearest->distance - inner) / bank);
}

}  // namespace scenegen
