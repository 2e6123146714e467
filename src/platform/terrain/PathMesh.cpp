/*
 * Builds a road from its nodes and answers distance queries against the result. `CreatePath`
 * passes the sampled line through the terrain steps and then to the strip builder, replacing the
 * previous line, cells and mesh. The queries read the stored line, so edits to `nodes` have no
 * effect on them until the next build.
 */
#include "platform/terrain/PathMesh.h"

#include "platform/render/MeshFilter.h"
#include "platform/terrain/PathStrip.h"
#include "platform/terrain/PathTerrain.h"
#include "platform/terrain/Terrain.h"

#include <limits>

namespace platform {

namespace {
constexpr float kSampleSpacing = 1.0f;  // world units between centre-line samples
}  // namespace

void PathMesh::describe(Registry& r) {
  r.add<PathMesh>("PathMesh")
      .field("pathMeshObject", &PathMesh::pathMeshObject)
      .field("parentTerrain", &PathMesh::parentTerrain)
      .readOnly("pathsBuilt", &PathMesh::pathsBuilt_)
      .field("nodes", &PathMesh::nodes)
      .field("defaultWidth", &PathMesh::defaultWidth)
      .field("flatten", &PathMesh::flatten)
      .field("autoBuild", &PathMesh::autoBuild)
      .readOnly("cells", &PathMesh::cells_)
      .property<float>("length", [](const PathMesh& p) { return p.length(); })
      .property<int32_t>("cellCount",
                         [](const PathMesh& p) { return static_cast<int32_t>(p.cells().size()); })
      .op<&PathMesh::CreatePath>("CreatePath");
}

void PathMesh::onStart() {
  // Counts raw nodes, so two nodes in one place still start a build, which then gives an empty
  // line.
  if (autoBuild && nodes.size() >= 2) CreatePath();
}

void PathMesh::CreatePath() {
  ++pathsBuilt_;
  line_ = PathCentreLine::through(nodes, defaultWidth, kSampleSpacing);
  cells_.clear();
  Terrain* ground = terrain();
  if (ground && !line_.empty()) {
    // The order matters: the profile sets the line's heights, levelling blends the ground toward
    // those heights, and the cells then record the ground as it ended up.
    setRoadProfile(*ground, line_, flatten);
    if (flatten) levelTerrainUnderPath(*ground, line_);
    cells_ = cellsUnderPath(*ground, line_);
  }
  SceneObject* holder = pathMeshObject.get();
  MeshFilter* filter = holder ? holder->get<MeshFilter>() : nullptr;
  if (!filter) return;
  filter->shape = "custom";
  // Runs without a terrain or with an empty line too, so an old strip does not linger. The inverse
  // matrix brings world points into the holder's own space, so moving the holder afterwards moves
  // the road.
  buildPathStrip(filter->mesh, line_, ground, glm::inverse(holder->worldMatrix()));
}

Terrain* PathMesh::terrain() const {
  SceneObject* o = parentTerrain.get();
  return o ? o->get<Terrain>() : nullptr;
}

std::optional<PathProjection> PathMesh::nearestOnPath(glm::vec3 world) const {
  return line_.project({world.x, world.z});
}

float PathMesh::distanceToCentre(glm::vec3 world) const {
  const auto p = nearestOnPath(world);
  return p ? p->distance : std::numeric_limits<float>::infinity();
}

}  // namespace platform
