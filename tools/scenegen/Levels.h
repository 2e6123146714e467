#pragma once
// The fifteen level layouts, laid once per run of the generator and shared by the scene's parts
// that refer into them.

#include "LevelDesign.h"
#include "Node.h"

#include <string>
#include <vector>

namespace scenegen {

struct BuiltLevel {
  const LevelDesign* design;
  json layout;
  std::vector<std::string> pointerTargets;  // hierarchy paths, in route order
  float routeLength;
  float terrainSize;
  int hazards;  // beside the road; the fall below the terrain comes on top
};

const std::vector<BuiltLevel>& builtLevels();

// The pointer's targets of level n (1..15).
const std::vector<std::string>& pointerTargets(int level);

// A Markdown table of the levels, for the README.
std::string levelsTable();

}  // namespace scenegen
