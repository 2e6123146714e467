#pragma once
// The lowest the ground's skyline can lie in each direction round an eye over a terrain. A view
// ray from such an eye leaves the terrain's rectangle across its edge; if it passes there below
// the edge, it has gone into the ground on its way, and what lies beyond is hidden. Worked out
// from the edge alone, in stretches of a few samples each taken at its lowest, so the true
// skyline is never lower: the ground beyond the edge that it hides, and the sky under it, need
// not be drawn. Azimuths are radians from +z towards +x, as the sky dome's.

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace platform {
class Terrain;
}

namespace platform::shell {

// A straight stretch of the terrain's edge, in its own frame (corner at the origin).
struct EdgeStretch {
  glm::vec2 a{0.0f}, b{0.0f};  // ends (x, z)
  float lowest = 0.0f;         // height of the lowest sample along it, ends included
};

// The terrain's edge all round, in stretches of four cells (as the coarsest detail and the
// cliff beyond keep the samples).
std::vector<EdgeStretch> terrainEdge(Terrain& terrain);

inline constexpr int kSkylineSectors = 360;

class GroundSkyline {
 public:
  // `eye` in the terrain's frame. Nothing is known (so nothing hidden) unless the eye is over
  // the terrain's rectangle and above its ground.
  void update(Terrain& terrain, const std::vector<EdgeStretch>& edge, glm::vec3 eye);
  void forget() { known_ = false; }
  bool known() const { return known_; }

  // Raises the skyline by ground that is nowhere lower than `lo.y` over the box's area (x, z)
  // beyond the edge, for the sectors the box spans from side to side. What it then hides must
  // lie beyond that ground too, as the sky does.
  void raise(glm::vec3 lo, glm::vec3 hi);
  // Whether all of a box lying wholly beyond the terrain's edge is under the skyline.
  bool hides(glm::vec3 lo, glm::vec3 hi) const;
  // The lowest elevation (radians) of the skyline between two azimuths, `from` < `to`;
  // straight down when nothing is known.
  float lowestElevation(float from, float to) const;

 private:
  // How a box is seen from the eye: its least and greatest distance and its azimuths.
  struct Seen {
    float nearest = 0.0f, farthest = 0.0f, from = 0.0f, to = 0.0f;
  };
  Seen seen(glm::vec3 lo, glm::vec3 hi) const;
  float lowestSlope(float from, float to) const;

  std::array<float, kSkylineSectors> slope_{};  // per sector, the tangent of that elevation
  glm::vec3 eye_{0.0f};
  bool known_ = false;
};

}  // namespace platform::shell
