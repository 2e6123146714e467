#pragma once
// What one drawn frame cost the renderer besides its draws: what it first had to build, upload
// or bake (a thing seen for the first time, or changed), how much of the scene it drew, and how
// long gathering the scene took. Read by the benchmarks to tell why a frame was slow.

namespace platform::shell {

struct Uploads {
  int shapes = 0;      // named shapes built
  int meshes = 0;      // scene meshes (roads, props) uploaded
  int terrains = 0;    // terrain meshes with what lies beyond their edge
  int roadPaints = 0;  // terrains whose ground was painted with its roads again

  int total() const { return shapes + meshes + terrains + roadPaints; }
};

struct RenderWork {
  Uploads uploads;
  int itemsDrawn = 0;     // shapes and meshes in view
  int standInsDrawn = 0;  // of them, shapes drawn as their stand-ins for far away
  int chunksDrawn = 0;    // terrain chunks in view
  double gatherSeconds = 0.0;
};

}  // namespace platform::shell
