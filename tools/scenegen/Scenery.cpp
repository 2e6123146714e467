// Scenery off the road: deer that wander (some across the road), police cars parked with their
// lights going, wind turbines and turning signs, trees and boulders.

#include "LevelPlot.h"
#include "Place.h"
#include "Prefabs.h"

#include <array>
#include <cmath>

namespace scenegen {

namespace {

constexpr int kTries = 40;
constexpr float kTerrainMargin = 8.0f;

// Spreads `count` things along the road, each at the first spot near its share that `place`
// accepts (it returns false to try a little further on).
template <class Place>
void alongRoad(LevelPlot& plot, int count, Place place) {
  for (int j = 0; j < count; ++j) {
    float s = plot.length() * (static_cast<float>(j) + plot.rng.range(0.3f, 0.7f)) /
              static_cast<float>(count);
    for (int t = 0; t < kTries && !place(j, s); ++t)
      s = std::fmod(s + 23.0f, plot.length() - 60.0f) + 30.0f;
  }
}

bool offRoad(const LevelPlot& plot, glm::vec2 at, float clearance) {
  return plot.course.distanceToRoad(at) >= plot.halfWidth() + clearance &&
         plot.course.onTerrain(at, kTerrainMargin);
}

// Waypoints a to d: from one side of the road, either across it or further along the same side,
// and on away from it.
std::array<glm::vec2, 4> deerWalk(const LevelPlot& plot, float s, float side, bool crosses) {
  const float hw = plot.halfWidth();
  const float far = crosses ? -side : side;
  return {plot.course.beside(s, side * (hw + 14.0f)),
          crosses ? plot.course.beside(s + 10.0f, -side * (hw + 12.0f))
                  : plot.course.beside(s + 14.0f, side * (hw + 22.0f)),
          plot.course.beside(s + 28.0f, far * (hw + 30.0f)),
          plot.course.beside(s + 40.0f, far * (hw + 18.0f))};
}

// The deer stands on waypoint a; the others are placed relative to it.
json deerInstance(LevelPlot& plot, const std::string& name, const std::array<glm::vec2, 4>& walk) {
  const glm::vec3 start = plot.course.ground(walk[0]);
  const auto waypoint = [&](size_t i) {
    return json{{"position", point(plot.course.ground(walk[i]) - start)}};
  };
  const json speed = {{"speed", centimetres(plot.rng.range(1.6f, 2.6f))}};
  const json overrides = {
      {"B", waypoint(1)},
      {"C", waypoint(2)},
      {"D", waypoint(3)},
      {"Animal",
       {{"components", json::array({{{"type", "deermovementpoints"}, {"fields", speed}}})}}}};
  return instance(prefab::kDeer, name, {{"position", point(start)}, {"overrides", overrides}});
}

void addDeer(LevelPlot& plot, Node& scenery, int count) {
  alongRoad(plot, count, [&](int j, float s) {
    const auto walk = deerWalk(plot, s, plot.rng.sign(), j % 2 == 0);
    for (const glm::vec2 w : walk)
      if (!offRoad(plot, w, 4.0f) || !plot.groundFree(w, 2.0f)) return false;
    scenery.add(deerInstance(plot, "Deer" + std::to_string(j + 1), walk));
    return true;
  });
}

void addPolice(LevelPlot& plot, Node& scenery, int count) {
  alongRoad(plot, count, [&](int j, float s) {
    const RoadSpot spot = plot.course.spot(s);
    const glm::vec2 at = plot.course.beside(s, plot.rng.sign() * (plot.halfWidth() + 4.5f));
    if (!plot.roadFree(s, 10.0f) || !offRoad(plot, at, 3.2f) || !plot.groundFree(at, 3.0f))
      return false;
    plot.takeGround(at, 3.0f);
    const glm::vec3 ground =
        plot.course.ground(at) + glm::vec3(0.0f, prefab_size::kPoliceCarClearance, 0.0f);
    scenery.add(placedInstance(prefab::kPoliceCar, "Police" + std::to_string(j + 1), ground,
                               spot.yaw + (plot.rng.chance(0.5f) ? 180.0f : 0.0f)));
    return true;
  });
}

void addTurbines(LevelPlot& plot, Node& scenery, int count) {
  alongRoad(plot, count, [&](int j, float s) {
    const float side = plot.rng.sign();
    const glm::vec2 at =
        plot.course.beside(s, side * (plot.halfWidth() + plot.rng.range(26.0f, 40.0f)));
    if (!offRoad(plot, at, 18.0f) || !plot.groundFree(at, 6.0f)) return false;
    plot.takeGround(at, 6.0f);
    // The rotor turns about the turbine's x axis: point that axis at the nearest stretch of road.
    const glm::vec3 nearest = plot.course.line().project(at)->nearest;
    const glm::vec2 toward = glm::normalize(glm::vec2(nearest.x, nearest.z) - at);
    const float heading = glm::degrees(std::atan2(-toward.y, toward.x));
    scenery.add(placedInstance(prefab::kWindTurbine, "Turbine" + std::to_string(j + 1),
                               plot.course.ground(at), heading));
    return true;
  });
}

void addSigns(LevelPlot& plot, Node& scenery, int count) {
  alongRoad(plot, count, [&](int j, float s) {
    const glm::vec2 at = plot.course.beside(s, plot.rng.sign() * (plot.halfWidth() + 7.5f));
    if (!offRoad(plot, at, 5.0f) || !plot.groundFree(at, 2.0f)) return false;
    plot.takeGround(at, 2.0f);
    scenery.add(placedInstance(prefab::kSpinningSign, "Sign" + std::to_string(j + 1),
                               plot.course.ground(at), plot.rng.range(0.0f, 360.0f)));
    return true;
  });
}

// Most near the road, where the driver sees them; some anywhere on the terrain.
glm::vec2 somewhereOff(LevelPlot& plot, float nearest) {
  if (plot.rng.chance(0.7f)) {
    const float s = plot.rng.range(0.0f, plot.length());
    return plot.course.beside(
        s, plot.rng.sign() * (plot.halfWidth() + nearest + plot.rng.range(0.0f, 50.0f)));
  }
  const TerrainPlan& t = plot.course.terrain();
  return t.corner() + glm::vec2(plot.rng.range(kTerrainMargin, t.size - kTerrainMargin),
                                plot.rng.range(kTerrainMargin, t.size - kTerrainMargin));
}

void addScattered(LevelPlot& plot, Node& scenery, const std::string& prefabName,
                  const std::string& name, int count, float nearest, float minScale,
                  float maxScale) {
  for (int j = 0; j < count; ++j)
    for (int t = 0; t < kTries; ++t) {
      const glm::vec2 at = somewhereOff(plot, nearest);
      if (!offRoad(plot, at, nearest) || !plot.groundFree(at, 3.0f)) continue;
      plot.takeGround(at, 2.0f);
      scenery.add(placedInstance(prefabName, name + std::to_string(j + 1), plot.course.ground(at),
                                 plot.rng.range(0.0f, 360.0f),
                                 {{"scale", centimetres(plot.rng.range(minScale, maxScale))}}));
      break;
    }
}

}  // namespace

json sceneryNodes(LevelPlot& plot) {
  const LevelDesign& d = plot.design;
  Node scenery("Scenery");
  addDeer(plot, scenery, d.deer);
  addPolice(plot, scenery, d.police);
  addTurbines(plot, scenery, d.turbines);
  addSigns(plot, scenery, d.signs);
  // Trees are solid, so they keep further from the road than the boulders, which are not.
  addScattered(plot, scenery, prefab::kTree, "Tree", d.trees, 10.0f, 0.8f, 1.5f);
  addScattered(plot, scenery, prefab::kBoulder, "Boulder", d.rocks, 6.0f, 0.7f, 2.2f);
  return scenery;
}

}  // namespace scenegen
