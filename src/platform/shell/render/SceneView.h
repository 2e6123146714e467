#pragma once
// What the renderer needs from the scene for one frame, gathered in one walk: the things to
// draw, the lights and the camera. Gathering only reads the scene.

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace platform {
class Camera;
class MeshFilter;
struct Mesh;
class PathMesh;
class Scene;
class SceneObject;
class Terrain;
class VehicleController;
}  // namespace platform

namespace platform::shell {

struct DrawItem {
  enum class Kind { Shape, Custom, Terrain };
  Kind kind = Kind::Shape;
  const SceneObject* object = nullptr;
  const MeshFilter* filter = nullptr;  // Shape and Custom
  Terrain* terrain = nullptr;          // Terrain
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
  float emissive = 0.0f;
  bool castShadow = false;
};

struct PointLight {
  glm::vec3 position{0.0f};
  glm::vec3 colour{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
  bool drawBulb = true;  // its object has no shape of its own to show the lamp
};

struct SunLight {
  glm::vec3 towardsSun{0.3f, 0.8f, 0.2f};  // unit vector
  glm::vec3 colour{1.0f};
  float intensity = 1.0f;
};

// A road laid on a terrain that is drawn: painted into the ground's own shading rather than
// drawn over it. Its mesh stays in the scene for whatever else reads it.
struct GroundRoad {
  const SceneObject* object = nullptr;
  const Mesh* mesh = nullptr;
  const Terrain* terrain = nullptr;
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
};

struct SceneView {
  std::vector<DrawItem> items;
  std::vector<GroundRoad> groundRoads;
  std::vector<PointLight> lights;
  std::optional<SunLight> sun;
  const Camera* camera = nullptr;
  std::vector<const VehicleController*> cars;  // switched on, for what they leave on the ground

  // Empty again, keeping the lists' room for the next frame's walk.
  void clear();
};

// Road meshes without a renderer of their own are drawn in this colour.
inline constexpr glm::vec4 kRoadColour{0.46f, 0.39f, 0.3f, 1.0f};

// Into `view`, emptied first: a renderer keeps one and gathers into it each frame, so that a
// steady frame allocates nothing for it.
void gatherScene(const Scene& scene, SceneView& view);
SceneView gatherScene(const Scene& scene);

}  // namespace platform::shell
