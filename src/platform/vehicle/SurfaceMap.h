#pragma once
// The ground of a level by position, for the wheels of its cars: patches of mud or sand
// (circles in x/z, over the road as well), then the road of `road` (a PathMesh's built road, out
// to its edges), and `ground` everywhere else. Cars use the first live map of the scene, the one
// in the active level's layout; without one they drive on road everywhere.

#include "platform/reflect/Registry.h"
#include "platform/vehicle/RoadRaster.h"
#include "platform/vehicle/Surface.h"

#include <tuple>
#include <utility>
#include <vector>

namespace platform {

class PathMesh;

struct SurfacePatch {
  glm::vec3 centre{0.0f};  // world space; only x and z count
  float radius = 0.0f;     // m
  SurfaceKind kind = SurfaceKind::Mud;

  static auto recordFields() {
    return std::make_tuple(std::pair{"centre", &SurfacePatch::centre},
                           std::pair{"radius", &SurfacePatch::radius},
                           std::pair{"kind", &SurfacePatch::kind});
  }
};

class SurfaceMap : public Component {
 public:
  static void describe(Registry& r);

  ObjectRef road;  // holds the PathMesh of the level's road
  std::vector<SurfacePatch> patches;
  SurfaceKind ground = SurfaceKind::Grass;

  // What lies at a world point; an unknown kind in the map reads as grass.
  SurfaceKind surfaceAt(glm::vec3 world);

  static SurfaceMap* active(const Scene& scene);

 private:
  const PathMesh* roadMesh() const;

  RoadRaster raster_;
  const PathMesh* rasterOf_ = nullptr;  // the road and the build of it that the raster shows
  int32_t rasterBuild_ = -1;
};

}  // namespace platform
