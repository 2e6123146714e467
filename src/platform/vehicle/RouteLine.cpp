/*
 * Flattens a route to x and z, sums its length point by point, and projects places onto it to read
 * off their progress. A lookup tries the segments around the caller's hint first, widens to the
 * whole line if that finds nothing near, and writes the winning segment back as the next hint.
 */
#include "platform/vehicle/RouteLine.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
constexpr size_t kNearHint = 6;         // segments searched on each side of the hint
constexpr float kFarFromHint = 900.0f;  // 30 m squared: farther than this, search everything

glm::vec2 ground(glm::vec3 p) {
  return {p.x, p.z};
}
}  // namespace

RouteLine::RouteLine(const std::vector<glm::vec3>& points) {
  points_.reserve(points.size());
  length_.reserve(points.size());
  for (const glm::vec3& p : points) {
    const glm::vec2 q = ground(p);
    // The length goes in first, while the last stored point is still the previous one.
    length_.push_back(points_.empty() ? 0.0f : length_.back() + glm::distance(points_.back(), q));
    points_.push_back(q);
  }
}

float RouteLine::progressOf(glm::vec3 place, size_t& hint) const {
  if (points_.size() < 2) return 0.0f;
  const size_t segments = points_.size() - 1;
  const glm::vec2 p = ground(place);
  Nearest best{std::numeric_limits<float>::max(), 0.0f, 0};
  // A hint kept from a longer line may point past this one's end.
  hint = std::min(hint, segments - 1);
  // The end is exclusive: hint 10 on a long line searches segments 4 to 16.
  search(p, hint > kNearHint ? hint - kNearHint : 0, std::min(segments, hint + kNearHint + 1),
         best);
  if (best.distanceSquared > kFarFromHint) search(p, 0, segments, best);
  hint = best.segment;
  return best.progress;
}

void RouteLine::search(glm::vec2 p, size_t first, size_t last, Nearest& best) const {
  for (size_t i = first; i < last; ++i) {
    const glm::vec2 a = points_[i], ab = points_[i + 1] - a;
    const float span = glm::dot(ab, ab);
    const float t = span > 0.0f ? std::clamp(glm::dot(p - a, ab) / span, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 d = p - (a + ab * t);
    const float distanceSquared = glm::dot(d, d);
    if (distanceSquared < best.distanceSquared)
      best = {distanceSquared, length_[i] + t * (length_[i + 1] - length_[i]), i};
  }
}

}  // namespace platform
