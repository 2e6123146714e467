/*
 * Turns a road's centre line into a flat grid of yes/no cells and answers whether a place lies on
 * the road. The build sizes the grid from the points widened by their half widths, then marks the
 * cells around each pair of neighbouring points. Cells are stored row by row, x along a row and z
 * across rows, so marking and lookup must share the same origin and index formula. With no grid
 * built, every lookup answers false.
 */
#include "platform/vehicle/RoadRaster.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

glm::vec2 xz(glm::vec3 p) {
  return {p.x, p.z};
}

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}

}  // namespace

void RoadRaster::clear() {
  columns_ = rows_ = 0;
  road_.clear();
}

void RoadRaster::build(const std::vector<CentrePoint>& line) {
  clear();
  if (line.size() < 2) return;
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const CentrePoint& p : line) {
    lo = glm::min(lo, xz(p.position) - p.halfWidth);
    hi = glm::max(hi, xz(p.position) + p.halfWidth);
  }
  // An extent that is not finite would make the casts to cell counts below meaningless, so the
  // grid stays empty.
  if (!std::isfinite(lo.x + lo.y + hi.x + hi.y)) return;
  // The spare cell on each side keeps the road's edge inside: x from 2.5 to 7.2 gives origin 1 and
  // 8 columns, reaching 9.
  origin_ = glm::floor(lo) - kCell;
  columns_ = static_cast<int32_t>(std::ceil((hi.x - origin_.x) / kCell)) + 1;
  rows_ = static_cast<int32_t>(std::ceil((hi.y - origin_.y) / kCell)) + 1;
  road_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), false);
  for (size_t i = 1; i < line.size(); ++i) markSegment(line[i - 1], line[i]);
}

void RoadRaster::markSegment(const CentrePoint& a, const CentrePoint& b) {
  // The wider end counts for the whole segment, so a narrowing road is marked slightly too wide
  // rather than too narrow.
  const float halfWidth = std::max(a.halfWidth, b.halfWidth);
  const glm::vec2 pa = xz(a.position), pb = xz(b.position);
  const glm::vec2 lo = (glm::min(pa, pb) - halfWidth - origin_) / kCell;
  const glm::vec2 hi = (glm::max(pa, pb) + halfWidth - origin_) / kCell;
  const int32_t c0 = std::max(0, static_cast<int32_t>(lo.x));
  const int32_t r0 = std::max(0, static_cast<int32_t>(lo.y));
  const int32_t c1 = std::min(columns_ - 1, static_cast<int32_t>(hi.x));
  const int32_t r1 = std::min(rows_ - 1, static_cast<int32_t>(hi.y));
  for (int32_t r = r0; r <= r1; ++r)
    for (int32_t c = c0; c <= c1; ++c) {
      const glm::vec2 centre = origin_ + (glm::vec2(c, r) + 0.5f) * kCell;
      if (distanceToSegment(centre, pa, pb) <= halfWidth)
        road_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)] =
            true;
    }
}

bool RoadRaster::covers(glm::vec2 at) const {
  const glm::vec2 cell = glm::floor((at - origin_) / kCell);
  // Written as a negated test so that a NaN place fails it too, before the casts below.
  if (!(cell.x >= 0.0f && cell.y >= 0.0f && cell.x < static_cast<float>(columns_) &&
        cell.y < static_cast<float>(rows_)))
    return false;
  return road_[static_cast<size_t>(cell.y) * static_cast<size_t>(columns_) +
               static_cast<size_t>(cell.x)];
}

}  // namespace platform
