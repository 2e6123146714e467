/*
 * Finds the ground under a world point from the patches, then a cached raster of the road, then
 * the default ground.
 */
#include "platform/vehicle/SurfaceMap.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/terrain/PathMesh.h"

namespace platform {

namespace {
// Replaces an unknown kind before surfaceGrip sees it, which would give it the road's grip.
SurfaceKind known(SurfaceKind kind) {
  return knownSurface(kind) ? kind : SurfaceKind::Grass;
}
}  // namespace

void SurfaceMap::describe(Registry& r) {
  r.add<SurfaceMap>("SurfaceMap")
      .field("road", &SurfaceMap::road)
      .field("patches", &SurfaceMap::patches)
      .field("ground", &SurfaceMap::ground);
}

SurfaceMap* SurfaceMap::active(const Scene& scene) {
  return scene.firstLive<SurfaceMap>();
}

const PathMesh* SurfaceMap::roadMesh() const {
  const SceneObject* holder = road.get();
  return holder ? holder->get<PathMesh>() : nullptr;
}

SurfaceKind SurfaceMap::surfaceAt(glm::vec3 world) {
  const glm::vec2 at(world.x, world.z);
  // Where circles overlap the earlier patch in the list wins, and a point exactly on the rim
  // counts as inside.
  for (const SurfacePatch& patch : patches)
    if (glm::distance(at, glm::vec2(patch.centre.x, patch.centre.z)) <= patch.radius)
      return known(patch.kind);
  const PathMesh* mesh = roadMesh();
  if (!mesh) return known(ground);
  // The road is rasterised once per build of it; later lookups are one cell each.
  if (mesh != rasterOf_ || mesh->pathsBuilt() != rasterBuild_) {
    raster_.build(mesh->centreLine());
    // Mesh and build count are stored together, so switching roads also redraws the raster.
    rasterOf_ = mesh;
    rasterBuild_ = mesh->pathsBuilt();
  }
  return raster_.covers(at) ? SurfaceKind::Road : known(ground);
}

}  // namespace platform
