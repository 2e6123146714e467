#pragma once
// The prefabs of the level layouts: every repeated piece of a course is an instance of one.

#include "Node.h"

#include <string>

namespace scenegen {

namespace prefab {
inline const std::string kGate = "CheckpointGate";
inline const std::string kMarker = "Marker";
inline const std::string kRouteMarker = "RouteMarker";
inline const std::string kFinishLine = "FinishLine";
inline const std::string kRaceFinish = "RaceFinish";
inline const std::string kSaveZone = "SaveZone";
inline const std::string kBoost = "Boost";
inline const std::string kWaterPool = "WaterPool";
inline const std::string kRockField = "RockField";
inline const std::string kPoliceCar = "PoliceCar";
inline const std::string kDeer = "Deer";
inline const std::string kWindTurbine = "WindTurbine";
inline const std::string kSpinningSign = "SpinningSign";
inline const std::string kTree = "Tree";
inline const std::string kBoulder = "Boulder";
}  // namespace prefab

// Sizes the layouts rely on when they place the prefabs.
namespace prefab_size {
constexpr float kRockFieldRadius = 4.5f;  // the rock field's trigger
constexpr float kSaveZoneHeight = 4.0f;   // a save zone stands centred this high / 2 over the road
constexpr float kPoliceCarClearance = 0.75f;  // the body's centre above the ground
}  // namespace prefab_size

json levelPrefabs();

}  // namespace scenegen
