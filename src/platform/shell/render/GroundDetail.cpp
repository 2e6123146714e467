#include "platform/shell/render/GroundDetail.h"

#include <algorithm>

namespace platform::shell {

namespace {

constexpr float kFineDetailDistance = 60.0f;  // metres to a chunk
constexpr float kMidDetailDistance = 140.0f;
// Longest a step may show. The ground's colours, heights and distances to roads change little
// along a step, and drawn straight across it they shift by much less than its length: at this
// length the ground looked the same as when drawn with every sample.
constexpr float kStepPixels = 48.0f;

int levelByDistance(float distance) {
  return distance < kFineDetailDistance ? 0 : distance < kMidDetailDistance ? 1 : 2;
}

// How long `step` shows, up or down by `rise`, seen along `ray` from `distance` away.
float shownLength(const CameraView& view, float pictureHeight, glm::vec3 ray, float distance,
                  glm::vec3 step, float rise) {
  float longest = 0.0f;
  for (const float sign : {-1.0f, 1.0f}) {
    const glm::vec3 v = step + glm::vec3(0.0f, sign * rise, 0.0f);
    longest = std::max(longest, glm::length(v - glm::dot(v, ray) * ray));
  }
  return pixelsAcross(view, longest * 0.5f, distance, pictureHeight);
}

}  // namespace

ChunkDetail groundDetail(const CameraView& view, float pictureHeight, const TerrainChunk& chunk,
                         glm::vec3 lo, glm::vec3 hi, glm::vec2 cell) {
  const glm::vec3 nearest = glm::clamp(view.position, lo, hi);
  const float distance = glm::distance(view.position, nearest);
  if (!(distance > 1e-3f)) return {};
  const glm::vec3 ray = (nearest - view.position) / distance;
  const int floor = levelByDistance(distance);
  const auto along = [&](glm::vec3 axis, float size) {
    for (int level = kTerrainDetailLevels - 1; level > floor; --level) {
      const float cells = static_cast<float>(1 << level);
      const float rise = std::min(hi.y - lo.y, cells * chunk.steepestStep);
      if (shownLength(view, pictureHeight, ray, distance, axis * (cells * size), rise) <=
          kStepPixels)
        return level;
    }
    return floor;
  };
  return {along(glm::vec3(1.0f, 0.0f, 0.0f), cell.x), along(glm::vec3(0.0f, 0.0f, 1.0f), cell.y)};
}

}  // namespace platform::shell
