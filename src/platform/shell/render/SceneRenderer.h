#pragma once
// Draws the scene through its active camera: sky, terrains, shapes, roads, lamps and their
// glow and what the cars leave on the ground, lit by the sun and the nearest point lights,
// fading into distance fog. Reads the scene only. Needs a current OpenGL 3.3 context for its
// whole life.

#include "platform/shell/gl/ShaderProgram.h"
#include "platform/shell/render/CameraView.h"
#include "platform/shell/render/ContactShadows.h"
#include "platform/shell/render/EffectsPass.h"
#include "platform/shell/render/Frustum.h"
#include "platform/shell/render/GpuCache.h"
#include "platform/shell/render/GroundEffects.h"
#include "platform/shell/render/GroundSkyline.h"
#include "platform/shell/render/PassCounter.h"
#include "platform/shell/render/RenderWork.h"
#include "platform/shell/render/SceneView.h"
#include "platform/shell/render/SkyReach.h"

#include <glm/glm.hpp>

#include <optional>

namespace platform {
class Scene;
}

namespace platform::shell {

class SceneRenderer {
 public:
  // `passes` counts the parts of the frame it draws, when switched on.
  explicit SceneRenderer(PassCounter& passes);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws into the current framebuffer, `viewport` pixels in size. Unless `rasterised`, every
  // draw is made as usual (shapes built, meshes uploaded, shaders readied) but no pixel is
  // touched, the framebuffer not even cleared.
  void draw(const Scene& scene, glm::ivec2 viewport, bool rasterised = true);
  // Whether what the cars leave on the ground is worked out and drawn (on unless switched off,
  // as a benchmark does to weigh it).
  void showEffects(bool on) { effectsShown_ = on; }
  const GroundEffects& effects() const { return effects_; }
  // Of the last frame drawn.
  const RenderWork& work() const { return work_; }
  // A new application: cached meshes of the old one's objects go.
  void forgetObjects() {
    cache_.clearObjects();
    effects_.clear();
    content_.clear();
  }

 private:
  struct Atmosphere {
    glm::vec3 horizon, zenith;
    SunLight sun;
    std::vector<PointLight> lights;  // the nearest lit ones that reach the view
  };
  struct VisibleChunk {
    float distance;
    size_t chunk;
  };
  std::optional<GroundBox> groundUnder(const SceneView& scene, glm::vec3 eye);
  void drawSky(const CameraView& view, const Atmosphere& air, float lowest);
  void useLitProgram(ShaderProgram& program, const CameraView& view, const Atmosphere& air);
  ShaderProgram& litProgramFor(const DrawItem& item);
  void drawItem(const DrawItem& item);
  // A mesh's box as placed in the world: its centre and half its size along each axis.
  struct WorldBox {
    glm::vec3 centre, extent;
  };
  static WorldBox worldBox(const GpuMesh& mesh, const glm::mat4& model);
  bool inView(const WorldBox& box) const;
  void drawTerrain(const DrawItem& item);
  void gatherChunks(const GpuTerrain& terrain);
  void drawSurround(const GpuTerrain& terrain, glm::vec3 corner, const GroundSkyline& skyline);
  void drawOpaque(const SceneView& scene, const CameraView& view, const Atmosphere& air);
  void drawTransparent(const SceneView& scene, const CameraView& view, const Atmosphere& air);
  void drawBulbs(const std::vector<PointLight>& lights);
  void drawGlows(const std::vector<PointLight>& lights, const CameraView& view);
  // Whether what fills the box shows so few pixels that a stand-in will do.
  bool seenSmall(const WorldBox& box) const;

  ShaderProgram lit_;         // shapes
  ShaderProgram litGrained_;  // meshes laid on the ground
  ShaderProgram terrain_;
  ShaderProgram sky_;
  ShaderProgram skyWithoutSun_;
  ShaderProgram glow_;
  ShadowPass shadows_;
  GroundEffects effects_;
  EffectsPass effectsPass_;
  bool effectsShown_ = true;
  GpuCache cache_;
  RenderWork work_;
  PassCounter& passes_;
  GLuint emptyVertexArray_ = 0;  // for the passes that make their vertices in the shader
  ShaderProgram* current_ = nullptr;
  const CameraView* view_ = nullptr;  // of the frame being drawn
  const std::vector<GroundRoad>* roads_ = nullptr;
  std::optional<Frustum> frustum_;
  static constexpr ChunkDetail kNotDrawn{kNoNeighbour, kNoNeighbour};
  std::vector<ChunkDetail> chunkDetail_;  // of the terrain being drawn: each chunk's detail
  std::vector<uint32_t> groundIndices_;   // what it draws of its index list
  std::vector<uint32_t> batchEnds_;       // where each of its draws ends in that
  // Kept from frame to frame, so that a steady frame allocates nothing for them.
  SceneView content_;
  Atmosphere air_{};
  std::vector<ShadowSpot> spots_;
  std::vector<VisibleChunk> visible_;
  std::vector<const DrawItem*> opaque_;
  std::vector<const DrawItem*> transparent_;
  std::vector<glm::vec4> lightPositions_;
  std::vector<glm::vec3> lightColours_;
  GroundSkyline skyline_;       // of the terrain the eye is over, when there is one
  float pictureHeight_ = 1.0f;  // of the frame being drawn, in pixels
};

}  // namespace platform::shell
