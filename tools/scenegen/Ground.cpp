#include "Ground.h"

#include "platform/terrain/PathTerrain.h"
#include "platform/terrain/Terrain.h"

namespace scenegen {

Ground::Ground(const TerrainPlan& plan)
    : plan_(plan), terrain_(std::make_shared<platform::Terrain>()) {
  terrain_->size = {plan.size, plan.maxHeight, plan.size};
  terrain_->resolution = plan.resolution;
  terrain_->seed = plan.seed;
  terrain_->hillScale = plan.hillScale;
  terrain_->samples();  // generated once; copies of this ground share the heights
}

// The terrain's own interpolation, so that what sits on the ground here sits on it in the game.
float Ground::raw(glm::vec2 at) const {
  const glm::vec2 corner = plan_.corner();
  return terrain_->heightFromCorner(at.x - corner.x, at.y - corner.y);
}

void Ground::profile(platform::PathCentreLine& line) const {
  const auto& points = line.points();
  std::vector<float> under(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    under[i] = raw({points[i].position.x, points[i].position.z});
  const std::vector<float> road = platform::smoothedProfile(line, under);
  for (size_t i = 0; i < points.size(); ++i) line.setHeight(i, road[i]);
}

float Ground::withRoad(glm::vec2 at, const platform::PathCentreLine& line) const {
  const float ground = raw(at);
  const auto nearest = line.project(at);
  if (!nearest) return ground;
  return platform::groundBesideRoad(ground, nearest->nearest.y, nearest->distance,
                                    nearest->halfWidth, plan_.step());
}

}  // namespace scenegen
