#pragma once
// The ground of a level as the game will build it: the platform's own terrain generator for the
// heights, and the road's levelling of them, so that what the generator puts on the ground sits
// on it.

#include "platform/terrain/PathCentreLine.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace platform {
class Terrain;
}

namespace scenegen {

// A square terrain centred on the world origin.
struct TerrainPlan {
  float size = 256.0f;  // side, metres
  float maxHeight = 10.0f;
  float hillScale = 60.0f;
  int resolution = 129;
  int seed = 1;

  glm::vec2 corner() const { return {-size * 0.5f, -size * 0.5f}; }
  float step() const { return size / static_cast<float>(resolution - 1); }
};

class Ground {
 public:
  explicit Ground(const TerrainPlan& plan);

  const TerrainPlan& plan() const { return plan_; }
  // Height of the generated terrain before a road touches it.
  float raw(glm::vec2 at) const;
  // Gives the line the heights the road takes: the ground under it, smoothed along the line.
  void profile(platform::PathCentreLine& line) const;
  // Height once the road is laid: level under the road, blending back beside it.
  float withRoad(glm::vec2 at, const platform::PathCentreLine& line) const;

 private:
  TerrainPlan plan_;
  std::shared_ptr<platform::Terrain> terrain_;  // heights as the game generates them
};

}  // namespace scenegen
