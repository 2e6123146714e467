#pragma once
// Builds meshes out of simple solids, each placed by a transform: the vocabulary the named
// shapes are made of. Unit solids are centred on the origin: a cube of side 1, a sphere and a
// cylinder of diameter 1 (the cylinder along +Y, height 1).

#include "platform/shell/render/MeshData.h"

#include <glm/gtc/quaternion.hpp>

namespace platform::shell {

// Translation, then rotation (Euler degrees about X, Y, Z), then scale.
glm::mat4 place(glm::vec3 centre, glm::vec3 size, glm::vec3 eulerDegrees = glm::vec3(0.0f));

class MeshBuilder {
 public:
  void box(const glm::mat4& transform, glm::vec4 colour);
  // Axis-aligned box between two corners.
  void block(glm::vec3 min, glm::vec3 max, glm::vec4 colour);
  // Cylinder whose top radius is `topScale` times the bottom one (0 makes a cone).
  void cylinder(const glm::mat4& transform, glm::vec4 colour, int segments, float topScale = 1.0f,
                bool caps = true);
  void sphere(const glm::mat4& transform, glm::vec4 colour, int rings, int segments);
  // A lumpy, faceted sphere: `roughness` 0 is smooth, 0.3 is a rock.
  void lump(const glm::mat4& transform, glm::vec4 colour, float roughness, uint32_t seed,
            int rings = 6, int segments = 9);
  // A flat polygon in the XY plane (given counter-clockwise), extruded along Z by `depth`.
  void prism(const glm::mat4& transform, const std::vector<glm::vec2>& outline, float depth,
             glm::vec4 colour);

  MeshData take() { return std::move(mesh_); }
  const MeshData& mesh() const { return mesh_; }

 private:
  uint32_t vertex(glm::vec3 position, glm::vec3 normal, glm::vec4 colour);
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  // A flat-shaded triangle in world positions.
  void facet(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour);

  MeshData mesh_;
};

}  // namespace platform::shell
