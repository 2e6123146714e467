/*
 * Keeps a level's layout from overlapping by checking each wanted place against the road spots and
 * ground circles already taken; the checks claim nothing, so callers must record what they use.
 */
#include "LevelPlot.h"

#include "Paths.h"

#include <cmath>

namespace scenegen {

// Design and course are held by reference and must outlive the plot.
LevelPlot::LevelPlot(const LevelDesign& d, const Course& c)
    : design(d),
      course(c),
      rng(static_cast<uint64_t>(d.seed) * 104729ULL + 17ULL),
      path(paths::level(d.number)) {}

bool LevelPlot::roadFree(float progress, float gap) const {
  for (const float s : road_)
    if (std::abs(s - progress) < gap) return false;
  return true;
}

std::optional<float> LevelPlot::freeRoadSpot(float wanted, float reach, float gap,
                                             const std::function<bool(float)>& test) const {
  constexpr float kStep = 4.0f;
  // Searches outwards, ahead before behind: wanted 100 tries 100, 104, 96, 108. Spots off the road
  // are skipped.
  for (float offset = 0.0f; offset <= reach; offset += kStep)
    for (const float s : {wanted + offset, wanted - offset}) {
      if (s < 0.0f || s > length()) continue;
      if (roadFree(s, gap) && (!test || test(s))) return s;
    }
  return std::nullopt;
}

bool LevelPlot::groundFree(glm::vec2 at, float radius) const {
  for (const Circle& c : ground_)
    if (glm::distance(c.at, at) < c.radius + radius) return false;
  return true;
}

}  // namespace scenegen
