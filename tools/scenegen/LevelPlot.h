#pragma once
// One level being laid out: its design, its course, its random stream, and what has already
// been put where, so that gates, zones and props keep out of each other's way. The parts of a
// layout are built by the functions below, one file each.

#include "Course.h"
#include "LevelDesign.h"
#include "Node.h"
#include "Rng.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scenegen {

class LevelPlot {
 public:
  LevelPlot(const LevelDesign& design, const Course& course);

  const LevelDesign& design;
  const Course& course;
  Rng rng;
  const std::string path;  // the layout's hierarchy path

  float halfWidth() const { return course.halfWidth(); }
  float length() const { return course.length(); }

  // Road spots: progress values holding a gate, a zone or a pick-up.
  bool roadFree(float progress, float gap) const;
  void takeRoad(float progress) { road_.push_back(progress); }
  // The free road spot nearest to `wanted` (within `reach`) that also passes `test`.
  std::optional<float> freeRoadSpot(float wanted, float reach, float gap,
                                    const std::function<bool(float)>& test = {}) const;

  // Ground spots beside the road, as circles.
  bool groundFree(glm::vec2 at, float radius) const;
  void takeGround(glm::vec2 at, float radius) { ground_.push_back({at, radius}); }

  // Counts of what the layout holds, for the table of levels.
  int hazards = 0;
  std::vector<std::string> pointerTargets;  // hierarchy paths, in route order

 private:
  struct Circle {
    glm::vec2 at;
    float radius;
  };
  std::vector<float> road_;
  std::vector<Circle> ground_;
};

constexpr float kStartProgress = 10.0f;  // where the cars start along the road

// Terrain, road, waypoint route and the player's start.
json terrainNode(LevelPlot& plot);
json roadNode(LevelPlot& plot);
json routeNode(LevelPlot& plot);
json playerStart(LevelPlot& plot);
// A SpawnPoint for `car` on the road, `lateral` metres right of the centre.
json carStart(const std::string& name, const std::string& car, const RoadSpot& spot, float lateral);
// The same place as a ParkingSpot: the car waits there, out of sight and at rest.
json carPark(const std::string& name, const std::string& car, const RoadSpot& spot, float lateral);
// What ends the level: the checkpoint chain, a finish line or the race finish with the
// opponents' starts (their parking spots on the other levels); with the pointer's markers.
std::vector<json> goalNodes(LevelPlot& plot);
// Hazards (and the fall below the terrain), save zones and boost pick-ups.
json hazardNodes(LevelPlot& plot);
json saveZoneNodes(LevelPlot& plot);
json boostNodes(LevelPlot& plot);
// Deer, police cars, turbines, signs, trees and boulders.
json sceneryNodes(LevelPlot& plot);
// The surface map of the level, with its patches of mud and sand.
json surfaceNodes(LevelPlot& plot);

}  // namespace scenegen
