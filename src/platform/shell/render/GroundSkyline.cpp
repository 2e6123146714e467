#include "platform/shell/render/GroundSkyline.h"

#include "platform/terrain/Terrain.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace platform::shell {

namespace {

constexpr int kStretchCells = 4;
constexpr float kSector = glm::two_pi<float>() / static_cast<float>(kSkylineSectors);
constexpr float kNearestEdge = 0.5f;  // metres; closer to the edge the bounds say nothing

float azimuth(glm::vec2 d) {
  return std::atan2(d.x, d.y);
}

// Into (-pi, pi].
float wrapped(float a) {
  while (a > glm::pi<float>()) a -= glm::two_pi<float>();
  while (a <= -glm::pi<float>()) a += glm::two_pi<float>();
  return a;
}

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t);
}

// The sectors that azimuths from `from` to `to` (to >= from, less than a turn apart) touch.
template <class Each>
void forSectors(float from, float to, Each each) {
  const int first = static_cast<int>(std::floor(from / kSector));
  const int last = static_cast<int>(std::floor(to / kSector));
  for (int k = first; k <= last; ++k)
    each(static_cast<size_t>(((k % kSkylineSectors) + kSkylineSectors) % kSkylineSectors));
}

// The least and the greatest of the azimuths of `points` from `eye`, none of which is at the
// eye and all of which lie within half a turn of the first.
template <size_t N>
std::pair<float, float> azimuthSpan(glm::vec2 eye, const std::array<glm::vec2, N>& points) {
  const float middle = azimuth(points[0] - eye);
  float lo = 0.0f, hi = 0.0f;
  for (const glm::vec2& p : points) {
    const float off = wrapped(azimuth(p - eye) - middle);
    lo = std::min(lo, off);
    hi = std::max(hi, off);
  }
  return {middle + lo, middle + hi};
}

// The tangent of the elevation, seen from a height `eyeY`, of a height `y` somewhere between
// `nearest` and `farthest` away: the least it can be.
float leastSlope(float y, float eyeY, float nearest, float farthest) {
  const float rise = y - eyeY;
  return rise / (rise >= 0.0f ? farthest : nearest);
}

}  // namespace

std::vector<EdgeStretch> terrainEdge(Terrain& terrain) {
  std::vector<EdgeStretch> edge;
  const int n = terrain.resolution;
  if (n < 2 || terrain.samples().size() != static_cast<size_t>(n) * static_cast<size_t>(n))
    return edge;
  const float dx = terrain.size.x / static_cast<float>(n - 1);
  const float dz = terrain.size.z / static_cast<float>(n - 1);
  const int last = n - 1;
  const auto side = [&](glm::ivec2 start, glm::ivec2 step) {
    for (int k = 0; k < last; k += kStretchCells) {
      const int end = std::min(k + kStretchCells, last);
      EdgeStretch s;
      s.lowest = std::numeric_limits<float>::max();
      for (int i = k; i <= end; ++i) {
        const glm::ivec2 at = start + step * i;
        s.lowest = std::min(s.lowest, terrain.sampleHeight(at.x, at.y));
      }
      const glm::ivec2 a = start + step * k, b = start + step * end;
      s.a = {static_cast<float>(a.x) * dx, static_cast<float>(a.y) * dz};
      s.b = {static_cast<float>(b.x) * dx, static_cast<float>(b.y) * dz};
      edge.push_back(s);
    }
  };
  side({0, 0}, {1, 0});
  side({0, last}, {1, 0});
  side({0, 0}, {0, 1});
  side({last, 0}, {0, 1});
  return edge;
}

void GroundSkyline::update(Terrain& terrain, const std::vector<EdgeStretch>& edge, glm::vec3 eye) {
  known_ = false;
  eye_ = eye;
  const int n = terrain.resolution;
  const glm::vec2 size(terrain.size.x, terrain.size.z);
  const glm::vec2 at(eye.x, eye.z);
  if (edge.empty() || n < 2 ||
      !(glm::all(glm::greaterThan(at, glm::vec2(kNearestEdge))) &&
        glm::all(glm::lessThan(at, size - kNearestEdge))))
    return;
  // Above the highest corner of the cell under the eye, so above the ground drawn there.
  const glm::vec2 cell = at / size * static_cast<float>(n - 1);
  const int ix = std::clamp(static_cast<int>(cell.x), 0, n - 2);
  const int iz = std::clamp(static_cast<int>(cell.y), 0, n - 2);
  const float ground =
      std::max({terrain.sampleHeight(ix, iz), terrain.sampleHeight(ix + 1, iz),
                terrain.sampleHeight(ix, iz + 1), terrain.sampleHeight(ix + 1, iz + 1)});
  if (!(eye.y > ground)) return;
  slope_.fill(std::numeric_limits<float>::infinity());
  for (const EdgeStretch& s : edge) {
    const float nearest = distanceToSegment(at, s.a, s.b);
    const float farthest = std::max(glm::distance(at, s.a), glm::distance(at, s.b));
    const float slope = leastSlope(s.lowest, eye.y, nearest, farthest);
    const auto [from, to] = azimuthSpan(at, std::array<glm::vec2, 2>{s.a, s.b});
    forSectors(from, to, [&](size_t k) { slope_[k] = std::min(slope_[k], slope); });
  }
  // The edge runs all round the eye, so every sector was met; this is only for safety.
  for (float& s : slope_)
    if (std::isinf(s)) s = -std::numeric_limits<float>::infinity();
  known_ = true;
}

float GroundSkyline::lowestSlope(float from, float to) const {
  float lowest = std::numeric_limits<float>::infinity();
  forSectors(from, to, [&](size_t k) { lowest = std::min(lowest, slope_[k]); });
  return lowest;
}

GroundSkyline::Seen GroundSkyline::seen(glm::vec3 lo, glm::vec3 hi) const {
  const glm::vec2 at(eye_.x, eye_.z);
  Seen s;
  s.nearest = glm::distance(at, glm::clamp(at, glm::vec2(lo.x, lo.z), glm::vec2(hi.x, hi.z)));
  const std::array<glm::vec2, 4> corners = {glm::vec2(lo.x, lo.z), glm::vec2(hi.x, lo.z),
                                            glm::vec2(lo.x, hi.z), glm::vec2(hi.x, hi.z)};
  for (const glm::vec2& c : corners) s.farthest = std::max(s.farthest, glm::distance(at, c));
  if (s.nearest > kNearestEdge) std::tie(s.from, s.to) = azimuthSpan(at, corners);
  return s;
}

void GroundSkyline::raise(glm::vec3 lo, glm::vec3 hi) {
  const Seen s = seen(lo, hi);
  if (!known_ || !(s.nearest > kNearestEdge)) return;
  const float slope = leastSlope(lo.y, eye_.y, s.nearest, s.farthest);
  // Only the sectors it covers from one side to the other.
  const int first = static_cast<int>(std::ceil(s.from / kSector));
  const int last = static_cast<int>(std::floor(s.to / kSector)) - 1;
  for (int k = first; k <= last; ++k) {
    float& sector =
        slope_[static_cast<size_t>(((k % kSkylineSectors) + kSkylineSectors) % kSkylineSectors)];
    sector = std::max(sector, slope);
  }
}

bool GroundSkyline::hides(glm::vec3 lo, glm::vec3 hi) const {
  if (!known_) return false;
  const Seen s = seen(lo, hi);
  if (!(s.nearest > kNearestEdge)) return false;
  const float nearest = s.nearest, farthest = s.farthest;
  // Its highest point at its most raised elevation.
  const float rise = hi.y - eye_.y;
  const float top = rise / (rise >= 0.0f ? nearest : farthest);
  return top < lowestSlope(s.from, s.to);
}

float GroundSkyline::lowestElevation(float from, float to) const {
  if (!known_) return -glm::half_pi<float>();
  return std::atan(lowestSlope(from, to));
}

}  // namespace platform::shell
