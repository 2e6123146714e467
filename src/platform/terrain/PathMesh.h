#pragma once
// A road laid over a terrain. `CreatePath` samples a smooth centre line through `nodes`, levels
// the ground under it (with `flatten`), marks the terrain cells it covers and builds the road
// strip into the MeshFilter of `pathMeshObject`. The centre line stays queryable for level
// checks and drivers. Bends should be wider than the road: a tighter one folds its inner edge.

#include "platform/reflect/Registry.h"
#include "platform/terrain/PathCentreLine.h"
#include "platform/terrain/PathRecords.h"

#include <optional>
#include <vector>

namespace platform {

class Terrain;

class PathMesh : public Component {
 public:
  static void describe(Registry& r);

  ObjectRef pathMeshObject;  // holds the MeshFilter that receives the road strip
  ObjectRef parentTerrain;   // holds the Terrain the road is laid on
  std::vector<PathNodeObjects> nodes;
  float defaultWidth = 6.0f;
  bool flatten = true;
  bool autoBuild = false;  // build before the first frame when nodes are given

  void onStart() override;

  // Builds the path anew from the nodes; fewer than two distinct nodes give an empty road.
  void CreatePath();

  int32_t pathsBuilt() const { return pathsBuilt_; }
  const std::vector<CentrePoint>& centreLine() const { return line_.points(); }
  float length() const { return line_.length(); }
  const std::vector<TerrainPathCell>& cells() const { return cells_; }

  // Nearest point of the centre line to a world point, measured in x/z; none without a path.
  std::optional<PathProjection> nearestOnPath(glm::vec3 world) const;
  // x/z distance from a world point to the centre line; infinite without a path.
  float distanceToCentre(glm::vec3 world) const;

 private:
  Terrain* terrain() const;

  PathCentreLine line_;
  std::vector<TerrainPathCell> cells_;
  int32_t pathsBuilt_ = 0;
};

}  // namespace platform
