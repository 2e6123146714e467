#pragma once
// A route's line measured once, for finding how far along it a place lies. Each caller keeps a
// hint (the segment it was near last), so a car's place costs a few segments a frame; a place
// far from the hint's neighbourhood is searched along the whole line.

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace platform {

class RouteLine {
 public:
  RouteLine() = default;
  explicit RouteLine(const std::vector<glm::vec3>& points);

  float length() const { return length_.empty() ? 0.0f : length_.back(); }
  // Distance along the line of the point on it nearest to `place` (over the ground, x and z).
  float progressOf(glm::vec3 place, size_t& hint) const;
  float progressOf(glm::vec3 place) const {
    size_t hint = 0;
    return progressOf(place, hint);
  }

 private:
  struct Nearest {
    float distanceSquared;
    float progress;
    size_t segment;
  };
  void search(glm::vec2 p, size_t first, size_t last, Nearest& best) const;

  std::vector<glm::vec2> points_;
  std::vector<float> length_;  // along the line at each point
};

}  // namespace platform
