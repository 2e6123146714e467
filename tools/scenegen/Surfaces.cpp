// The ground the wheels feel: the level's surface map (its road, grass beside it) and, from
// level 3 on, patches of mud or sand across the road on fairly straight stretches, where a car
// cannot go round them without leaving the road.

#include "LevelPlot.h"
#include "Place.h"

#include <cmath>

namespace scenegen {

namespace {

constexpr int kFirstLevelWithPatches = 3;
constexpr float kFirstPatch = 90.0f;  // metres along the road
constexpr float kLastPatchBeforeEnd = 70.0f;
constexpr float kPatchReach = 140.0f;  // how far from its share a patch may move
constexpr float kPatchGap = 12.0f;     // beyond its radius, to gates, zones and pick-ups
constexpr float kPatchRunUp = 20.0f;   // metres of road before and after a patch...
constexpr float kPatchTurn = 0.45f;    // ...that turn by no more than this, radians
constexpr float kPatchRim = 0.5f;      // metres of patch beyond the road's edge
constexpr float kPatchLift = 0.12f;    // over the road, which lies 5 cm over the ground

int patchCount(const LevelDesign& d) {
  return d.number < kFirstLevelWithPatches ? 0 : 1 + (d.number - kFirstLevelWithPatches) / 4;
}

// Odd levels begin with mud, even ones with sand; the kinds alternate along the road.
std::string patchKind(const LevelDesign& d, int j) {
  return (d.number + j) % 2 == 1 ? "mud" : "sand";
}

json patchColour(const std::string& kind, double shade) {
  return kind == "mud" ? colour(0.3 * shade, 0.21 * shade, 0.12 * shade)
                       : colour(0.86 * shade, 0.74 * shade, 0.5 * shade);
}

Node disc(const std::string& name, const json& tint, glm::vec3 at, float diameter) {
  Node n(name);
  n.with("MeshFilter", {{"shape", "cylinder"}})
      .with("MeshRenderer", {{"color", tint}})
      .set("position", point(at))
      .set("scale", json::array({centimetres(diameter), 0.04, centimetres(diameter)}));
  return n;
}

// A flat patch tilted with the road's grade, with two darker splotches on it.
Node patchVisual(LevelPlot& plot, const std::string& name, const std::string& kind,
                 const RoadSpot& spot, float radius) {
  const float rise = plot.course.spot(spot.progress + 3.0f).centre.y -
                     plot.course.spot(spot.progress - 3.0f).centre.y;
  const float pitch = -glm::degrees(std::atan2(rise, 6.0f));
  Node patch(name);
  patch.set("position", point(spot.centre + glm::vec3(0.0f, kPatchLift, 0.0f)))
      .set("rotation", json::array({std::round(pitch * 10.0f) / 10.0f, yaw(spot.yaw)[1], 0}));
  patch.add(disc("Ground", patchColour(kind, 1.0), glm::vec3(0.0f), 2.0f * radius));
  for (int k = 0; k < 2; ++k) {
    const float across = plot.rng.range(-0.4f, 0.4f) * radius;
    const float along = plot.rng.range(-0.4f, 0.4f) * radius;
    patch.add(disc("Splotch" + std::to_string(k + 1), patchColour(kind, 0.8),
                   {across, 0.01f, along}, plot.rng.range(0.35f, 0.5f) * radius));
  }
  return patch;
}

}  // namespace

json surfaceNodes(LevelPlot& plot) {
  Node surfaces("Surfaces");
  json patches = json::array();
  const int n = patchCount(plot.design);
  const float radius = plot.halfWidth() + kPatchRim;
  const float span = plot.length() - kFirstPatch - kLastPatchBeforeEnd;
  const auto straight = [&plot](float s) {
    return plot.course.turnAhead(s - kPatchRunUp, 2.0f * kPatchRunUp) < kPatchTurn;
  };
  for (int j = 0; j < n; ++j) {
    const float wanted =
        kFirstPatch + span * (static_cast<float>(j) + 0.5f) / static_cast<float>(n);
    const auto s = plot.freeRoadSpot(wanted, kPatchReach, radius + kPatchGap, straight);
    if (!s) continue;
    plot.takeRoad(*s);
    const RoadSpot spot = plot.course.spot(*s);
    const std::string kind = patchKind(plot.design, j);
    patches.push_back(
        {{"centre", point(spot.centre)}, {"radius", centimetres(radius)}, {"kind", kind}});
    surfaces.add(patchVisual(plot, "Patch" + std::to_string(j + 1), kind, spot, radius));
  }
  surfaces.with("SurfaceMap", {{"road", "../Road"}, {"patches", patches}, {"ground", "grass"}});
  return surfaces;
}

}  // namespace scenegen
