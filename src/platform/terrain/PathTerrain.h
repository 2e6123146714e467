#pragma once
// How a path meets its terrain: the road's height profile, the levelling of the ground under
// and beside the road, and the terrain cells the road covers.

#include "platform/terrain/PathCentreLine.h"
#include "platform/terrain/Terrain.h"

#include <vector>

namespace platform {

// Sets the centre line's heights from the ground under it; `levelled` smooths them along the
// line so that the road does not copy every bump of the terrain.
void setRoadProfile(Terrain& terrain, PathCentreLine& line, bool levelled);

// Brings the ground under the road to the road's height (level across, as the profile runs
// along) and blends it back into the untouched terrain over a bank beside the road.
void levelTerrainUnderPath(Terrain& terrain, const PathCentreLine& line);

// The road's heights along its line from the ground's height under each centre point:
// a Gaussian average by distance along the line.
std::vector<float> smoothedProfile(const PathCentreLine& line, const std::vector<float>& ground);

// The ground's height once the road is laid, at `distance` from the centre line: level with the
// road out to just past its edge, then a bank back to the untouched `ground`. `cellStep` is the
// terrain's sample spacing.
float groundBesideRoad(float ground, float road, float distance, float halfWidth, float cellStep);

// The terrain samples under the road, with the ground height at each.
std::vector<TerrainPathCell> cellsUnderPath(Terrain& terrain, const PathCentreLine& line);

}  // namespace platform
