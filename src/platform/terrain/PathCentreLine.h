#pragma once
// The sampled centre line of a path: a smooth curve through its nodes (centripetal
// Catmull-Rom in x/z, so uneven node spacing does not make loops), with the half width and
// the road height at each sample, and nearest-point queries measured in x/z.

#include "platform/terrain/PathRecords.h"

#include <optional>
#include <vector>

namespace platform {

struct CentrePoint {
  glm::vec3 position{0.0f};  // world space; y is the road's height
  float halfWidth = 0.0f;
  float progress = 0.0f;  // x/z distance along the line from its start
};

struct PathProjection {
  glm::vec3 nearest{0.0f};  // nearest point of the centre line, with the road's height
  float distance = 0.0f;    // x/z distance from the queried point to `nearest`
  float progress = 0.0f;    // x/z distance along the line to `nearest`
  float halfWidth = 0.0f;   // half the road width there
};

class PathCentreLine {
 public:
  // Samples about `spacing` apart; fewer than two distinct nodes give an empty line.
  static PathCentreLine through(const std::vector<PathNodeObjects>& nodes, float defaultWidth,
                                float spacing);

  bool empty() const { return points_.size() < 2; }
  const std::vector<CentrePoint>& points() const { return points_; }
  size_t segmentCount() const { return empty() ? 0 : points_.size() - 1; }
  float length() const { return empty() ? 0.0f : points_.back().progress; }
  float maxHalfWidth() const;

  void setHeight(size_t index, float y) { points_[index].position.y = y; }
  // Unit x/z vector across the line at a sample, pointing to the side of increasing column.
  glm::vec2 across(size_t index) const;

  std::optional<PathProjection> project(glm::vec2 xz) const;
  PathProjection projectOnSegment(size_t segment, glm::vec2 xz) const;

 private:
  std::vector<CentrePoint> points_;
};

}  // namespace platform
