// What ends a level, and the markers the pointer aims at on the way.

#include "LevelPlot.h"
#include "Paths.h"
#include "Place.h"
#include "Prefabs.h"

#include <algorithm>
#include <cmath>

namespace scenegen {

namespace {

constexpr int kGates = 10;
constexpr float kFirstGate = 60.0f;
constexpr float kGoalBeforeEnd = 15.0f;  // the finish stands this far before the road ends
constexpr float kMarkerSpacing = 280.0f;
constexpr float kCarEdgeRoom = 1.3f;  // from an opponent's centre to the road's edge

json checkpointChain(LevelPlot& plot) {
  Node chain("Checkpoints");
  json gates = json::array();
  for (int i = 1; i <= kGates; ++i) {
    const float s =
        kFirstGate + (plot.length() - kFirstGate - 20.0f) * static_cast<float>(i) / kGates;
    const RoadSpot spot = plot.course.spot(s);
    plot.takeRoad(s);
    const std::string name = "CP" + std::to_string(i);
    gates.push_back("./" + name);
    // Only the first gate is live; the chain brings on each next one.
    chain.add(placedInstance(prefab::kGate, name, spot.centre, spot.yaw,
                             i == 1 ? json::object() : json{{"active", false}}));
  }
  chain.with("Checkpointmanager", {{"ckharray", gates}});
  return chain;
}

// Markers at the gates themselves, as separate objects (the chain switches a gate off in the
// very contact that passes it).
json gateMarkers(LevelPlot& plot, const json& chain) {
  Node markers("Markers");
  int i = 0;
  for (const json& gate : chain["children"]) {
    const std::string name = "M" + std::to_string(++i);
    markers.add(instance(prefab::kMarker, name,
                         {{"position", gate["position"]}, {"rotation", gate["rotation"]}}));
    plot.pointerTargets.push_back(plot.path + "/Markers/" + name);
  }
  return markers;
}

json routeMarkers(LevelPlot& plot) {
  const int count = std::clamp(static_cast<int>(std::lround(plot.length() / kMarkerSpacing)), 3, 9);
  Node markers("Markers");
  for (int j = 1; j <= count; ++j) {
    const float wanted = plot.length() * static_cast<float>(j) / static_cast<float>(count + 1);
    const float s = plot.freeRoadSpot(wanted, 60.0f, 12.0f).value_or(wanted);
    const RoadSpot spot = plot.course.spot(s);
    plot.takeRoad(s);
    const std::string name = "M" + std::to_string(j);
    markers.add(placedInstance(prefab::kRouteMarker, name, spot.centre, spot.yaw));
    plot.pointerTargets.push_back(plot.path + "/Markers/" + name);
  }
  return markers;
}

json finishLine(LevelPlot& plot, const std::string& prefabName) {
  const float s = plot.length() - kGoalBeforeEnd;
  const RoadSpot spot = plot.course.spot(s);
  plot.takeRoad(s);
  plot.pointerTargets.push_back(plot.path + "/Finish");
  return placedInstance(prefabName, "Finish", spot.centre, spot.yaw);
}

// The opponents' places on the grid beside the player's start: where they start a race, and
// where they wait, parked out of sight, on a level without one (the flow still brings them in).
std::vector<json> opponentPlaces(LevelPlot& plot) {
  const RoadSpot grid = plot.course.spot(kStartProgress);
  const float lateral = plot.halfWidth() - kCarEdgeRoom;
  if (plot.design.kind == LevelKind::Race)
    return {carStart("Opponent1Start", paths::kOpponent1, grid, -lateral),
            carStart("Opponent2Start", paths::kOpponent2, grid, lateral)};
  return {carPark("Opponent1Park", paths::kOpponent1, grid, -lateral),
          carPark("Opponent2Park", paths::kOpponent2, grid, lateral)};
}

std::vector<json> finishNodes(LevelPlot& plot) {
  switch (plot.design.kind) {
    case LevelKind::Checkpoints: {
      const json chain = checkpointChain(plot);
      return {chain, gateMarkers(plot, chain)};
    }
    case LevelKind::Finish: {
      const json markers = routeMarkers(plot);
      return {markers, finishLine(plot, prefab::kFinishLine)};
    }
    case LevelKind::Race: {
      const json markers = routeMarkers(plot);
      return {markers, finishLine(plot, prefab::kRaceFinish)};
    }
  }
  return {};
}

}  // namespace

std::vector<json> goalNodes(LevelPlot& plot) {
  std::vector<json> nodes = opponentPlaces(plot);
  for (json& node : finishNodes(plot)) nodes.push_back(std::move(node));
  return nodes;
}

}  // namespace scenegen
