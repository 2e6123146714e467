// What waits along the road: hazards beside it and the fall below the terrain, blue save zones
// across it and boost pick-ups on it.

#include "LevelPlot.h"
#include "Place.h"
#include "Prefabs.h"

#include <algorithm>

namespace scenegen {

namespace {

constexpr float kFirstHazard = 70.0f;
constexpr int kHazardTries = 70;
constexpr float kHazardStep = 7.0f;
constexpr float kHazardRunUp = 30.0f;  // metres of road before and after a hazard...
constexpr float kHazardTurn = 0.5f;    // ...that turn by no more than this, radians
constexpr float kFallDepth = 30.0f;    // the fall trigger's centre below the terrain's base
constexpr float kFallReach = 200.0f;   // how far past the terrain's edge it reaches
constexpr float kFirstSaveZone =
    34.0f;  // right after the start: a continue never goes back to the garage
constexpr float kRoadItemGap = 15.0f;    // along the road, between gates, zones and pick-ups
constexpr float kStraightEnough = 0.3f;  // radians of turn over a boost's run-out

struct Hazard {
  glm::vec2 at;
  float radius;
};

// Beside a fairly straight stretch: drivers cut the inside of bends and run wide on the outside.
// Searches out from `wanted`, both ways along the road.
std::optional<Hazard> hazardSpot(LevelPlot& plot, float wanted, float radius) {
  const float rim = plot.halfWidth() + plot.design.hazardGap;
  for (int t = 0; t < kHazardTries; ++t) {
    const float s = wanted + kHazardStep * static_cast<float>((t + 1) / 2) * (t % 2 ? 1.0f : -1.0f);
    if (s < kFirstHazard || s > plot.length() - 30.0f || !plot.roadFree(s, radius + 4.0f)) continue;
    if (plot.course.turnAhead(s - kHazardRunUp, 2.0f * kHazardRunUp) > kHazardTurn) continue;
    const float side = plot.rng.sign();
    const glm::vec2 at = plot.course.beside(s, side * (rim + radius + plot.rng.range(0.0f, 1.5f)));
    // Measured against the whole road: a bend or another pass may come closer than this one.
    if (plot.course.distanceToRoad(at) - radius < rim - 0.01f) continue;
    if (!plot.course.onTerrain(at, radius + 8.0f) || !plot.groundFree(at, radius + 2.0f)) continue;
    return Hazard{at, radius};
  }
  return std::nullopt;
}

json fall(const LevelPlot& plot) {
  const float reach = plot.course.terrain().size + 2.0f * kFallReach;
  Node f("Fall");
  f.tag("Enemy")
      .set("position", point({0.0f, -kFallDepth, 0.0f}))
      .with("BoxCollider", {{"size", point({reach, 20.0f, reach})}, {"isTrigger", true}})
      .with("Hazard", {{"kind", "fall"}});
  return f;
}

}  // namespace

json hazardNodes(LevelPlot& plot) {
  Node hazards("Hazards");
  hazards.add(fall(plot));
  const int n = plot.design.hazards;
  const float span = plot.length() - kFirstHazard - 40.0f;
  for (int j = 0; j < n; ++j) {
    const bool pool = j % 2 == 0;
    const float radius = pool ? plot.rng.range(3.0f, 5.5f) : prefab_size::kRockFieldRadius;
    const float s = kFirstHazard + span * (static_cast<float>(j) + plot.rng.range(0.2f, 0.8f)) /
                                       static_cast<float>(n);
    const auto spot = hazardSpot(plot, s, radius);
    if (!spot) continue;
    plot.takeGround(spot->at, spot->radius);
    ++plot.hazards;
    const glm::vec3 ground = plot.course.ground(spot->at);
    const std::string name = (pool ? "Pool" : "Rocks") + std::to_string(j + 1);
    json keys = pool ? json{{"scale", centimetres(radius)}} : json::object();
    hazards.add(placedInstance(pool ? prefab::kWaterPool : prefab::kRockField, name, ground,
                               plot.rng.range(0.0f, 360.0f), keys));
  }
  return hazards;
}

json saveZoneNodes(LevelPlot& plot) {
  Node zones("SaveZones");
  const int n = plot.design.saveZones;
  for (int j = 0; j < n; ++j) {
    const float wanted =
        j == 0 ? kFirstSaveZone : plot.length() * static_cast<float>(j) / static_cast<float>(n);
    const auto s = plot.freeRoadSpot(wanted, 80.0f, kRoadItemGap);
    if (!s) continue;
    plot.takeRoad(*s);
    const RoadSpot spot = plot.course.spot(*s);
    zones.add(placedInstance(
        prefab::kSaveZone, "Save" + std::to_string(j + 1),
        spot.centre + glm::vec3(0.0f, prefab_size::kSaveZoneHeight * 0.5f, 0.0f), spot.yaw));
  }
  return zones;
}

json boostNodes(LevelPlot& plot) {
  Node boosts("Boosts");
  const int n = plot.design.boosts;
  const float span = plot.length() - 160.0f;
  const auto straight = [&plot](float s) {
    return plot.course.turnAhead(s, 50.0f) < kStraightEnough;
  };
  for (int j = 0; j < n; ++j) {
    const float wanted = 80.0f + span * (static_cast<float>(j) + 0.5f) / static_cast<float>(n);
    const float reach = span / static_cast<float>(2 * n);
    auto s = plot.freeRoadSpot(wanted, reach, kRoadItemGap, straight);
    if (!s) s = plot.freeRoadSpot(wanted, reach, kRoadItemGap);
    if (!s) continue;
    plot.takeRoad(*s);
    const RoadSpot spot = plot.course.spot(*s);
    boosts.add(
        placedInstance(prefab::kBoost, "Boost" + std::to_string(j + 1), spot.centre, spot.yaw));
  }
  return boosts;
}

}  // namespace scenegen
