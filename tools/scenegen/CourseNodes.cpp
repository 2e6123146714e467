// The ground a level is driven on: terrain, road, the route computer drivers follow and the
// player's start.

#include "LevelPlot.h"
#include "Paths.h"
#include "Place.h"

namespace scenegen {

namespace {
constexpr float kRouteSpacing = 15.0f;  // metres between the drivers' waypoints
constexpr float kCarAboveRoad = 1.1f;   // where a car's origin rides over the ground, and a little
}  // namespace

json terrainNode(LevelPlot& plot) {
  const TerrainPlan& t = plot.course.terrain();
  Node n("Terrain");
  // Placed by its low corner: a 400 m terrain goes to -200, -200 and so is centred on the origin.
  n.set("position", point({t.corner().x, 0.0f, t.corner().y}))
      .with("Terrain", {{"size", point({t.size, t.maxHeight, t.size})},
                        {"resolution", t.resolution},
                        {"seed", t.seed},
                        {"hillScale", centimetres(t.hillScale)}})
      .with("TerrainCollider")
      .with("PathScript");
  if (plot.design.keepCollider) n.with("Colli", {{"chk", "."}});
  return n;
}

json roadNode(LevelPlot& plot) {
  // These are the nodes the course's own line runs through. Changing them only here would move the
  // built road away from everything placed by the course.
  json nodes = json::array();
  for (const glm::vec2 p : plot.course.nodes())
    nodes.push_back({{"position", point({p.x, 0.0f, p.y})}});
  // Dirt on the early levels, paler gravel later on.
  const double t = (plot.design.number - 1) / 14.0;
  Node n("Road");
  // The paths are relative: "." is this node and "../Terrain" a sibling, so both nodes need the
  // same parent and the terrain must keep its name.
  n.with("MeshFilter", {{"shape", "custom"}})
      .with("MeshRenderer", {{"color", colour(0.46 + 0.14 * t, 0.36 + 0.16 * t, 0.25 + 0.2 * t)}})
      .with("PathMesh", {{"pathMeshObject", "."},
                         {"parentTerrain", "../Terrain"},
                         {"nodes", nodes},
                         {"defaultWidth", centimetres(plot.course.width())},
                         {"flatten", true},
                         {"autoBuild", true}});
  return n;
}

json routeNode(LevelPlot& plot) {
  json points = json::array();
  // The loop stops short of the end, which is added separately below. A road of 800 m gets
  // waypoints at 0 to 795 and a last one at 800.
  for (float s = 0.0f; s < plot.length(); s += kRouteSpacing)
    points.push_back(point(plot.course.spot(s).centre));
  points.push_back(point(plot.course.spot(plot.length()).centre));
  Node n("Route");
  n.with("WaypointRoute",
         {{"points", points}, {"pace", centimetres(plot.design.pace)}, {"road", "../Road"}});
  return n;
}

namespace {
json carPlace(const std::string& type, const std::string& name, const std::string& car,
              const RoadSpot& spot, float lateral) {
  // Only x and z shift sideways. The height stays that of the centre line, which suits places on
  // the road, where the ground is levelled.
  const glm::vec2 at = glm::vec2(spot.centre.x, spot.centre.z) + spot.right * lateral;
  Node n(name);
  placed(n, {at.x, spot.centre.y + kCarAboveRoad, at.y}, spot.yaw).with(type, {{"car", car}});
  return n;
}
}  // namespace

json carStart(const std::string& name, const std::string& car, const RoadSpot& spot,
              float lateral) {
  return carPlace("SpawnPoint", name, car, spot, lateral);
}

json carPark(const std::string& name, const std::string& car, const RoadSpot& spot, float lateral) {
  return carPlace("ParkingSpot", name, car, spot, lateral);
}

json playerStart(LevelPlot& plot) {
  // Claims the start so that later searches keep clear: with a gap of 12, a spot at 21 is refused
  // and one at 22 is free.
  plot.takeRoad(kStartProgress);
  return carStart("Start", paths::kPlayer, plot.course.spot(kStartProgress), 0.0f);
}

}  // namespace scenegen
