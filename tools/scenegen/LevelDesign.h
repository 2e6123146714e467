#pragma once
// What each of the fifteen levels is made of. The courses themselves are laid from these by
// Course.cpp, and the layouts are built from the courses by Levels.cpp.

#include <array>
#include <cstdint>
#include <string>

namespace scenegen {

enum class LevelKind { Checkpoints, Finish, Race };

std::string kindName(LevelKind kind);

struct LevelDesign {
  int number;
  LevelKind kind;
  float routeLength;    // metres along the road
  float roadWidth;      // metres
  float minRadius;      // tightest bend the route may take, metres
  float maxRadius;      // widest one
  float straightShare;  // chance that the next piece of the route is a straight
  float maxGrade;       // steepest climb the route may take (rise over run)
  float maxHeight;      // relief of the terrain, metres
  float hillScale;      // metres between hill tops
  float pace;           // computer drivers' pace (1: their best)
  int hazards;          // water pools and rock fields beside the road
  float hazardGap;      // metres from the road's edge to the nearest hazard rim
  int saveZones;
  int boosts;
  int deer;
  int police;
  int turbines;
  int signs;
  int trees;
  int rocks;
  bool keepCollider;  // the terrain carries a Colli that keeps its collider on
  uint32_t seed;
};

constexpr int kLevelCount = 15;

const std::array<LevelDesign, kLevelCount>& levelDesigns();

}  // namespace scenegen
