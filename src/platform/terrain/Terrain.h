#pragma once
// A heightfield terrain: `resolution` x `resolution` samples over `size.x` by `size.z` world
// units, heights from 0 to `size.y`. The object's position is the terrain's corner (x, z min).
// Heights come from the scene (`heights`, 0..1, row by row along +z) or, when none are given,
// are generated from `seed` as rolling hills.

#include "platform/reflect/Registry.h"

#include <vector>

namespace platform {

class Terrain : public Component {
 public:
  static void describe(Registry& r);

  glm::vec3 size{256.0f, 20.0f, 256.0f};
  int32_t resolution = 129;
  std::vector<float> heights;  // normalised 0..1
  int32_t seed = 1;
  float hillScale = 60.0f;  // world units between hill tops

  // Height samples, generated on first use when the scene gave none.
  const std::vector<float>& samples();
  // World height of the ground at a world (x, z); outside the terrain, the nearest edge.
  float heightAt(float worldX, float worldZ);
  // Height above the terrain's base at (x, z) measured from its corner: for loops that have
  // found the corner once.
  float heightFromCorner(float x, float z);
  glm::vec3 normalAt(float worldX, float worldZ);
  // Sets the height of one sample (grid coordinates) in world units above the terrain base.
  void setSampleHeight(int32_t ix, int32_t iz, float worldHeight);
  float sampleHeight(int32_t ix, int32_t iz);  // world units above the base
  float cellSize() const;
  // Grows whenever the heights change, so colliders and renderers can rebuild.
  uint32_t version() const { return version_; }

 private:
  void generate();
  uint32_t version_ = 1;
};

}  // namespace platform
