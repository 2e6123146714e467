#pragma once
// Walks out a route as a chain of straights and arcs, the way a course builder pegs one out:
// each next piece is picked among a handful of random ones that stay inside the bounds, keep
// clear of the road laid so far and do not climb too steeply, preferring the one that leaves
// the most open ground ahead. A walk that runs into a corner backs up a few pieces.

#include "Ground.h"
#include "Rng.h"

#include <glm/glm.hpp>

#include <vector>

namespace scenegen {

struct WalkRules {
  float length;
  float minRadius, maxRadius;
  float straightShare;
  float maxGrade;
  float clearance;   // metres kept between passes of the road, centre to centre
  glm::vec2 lo, hi;  // the box the centre line stays in
};

// Points 1 m apart from the start to the end; empty when the walk found no way.
std::vector<glm::vec2> walkRoute(const WalkRules& rules, const Ground& ground, Rng& rng);

}  // namespace scenegen
