#include "platform/shell/render/SceneRenderer.h"

#include "platform/core/Stopwatch.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/render/Frustum.h"
#include "platform/shell/render/GroundDetail.h"
#include "platform/shell/render/IndexRuns.h"
#include "platform/shell/render/Shaders.h"
#include "platform/shell/render/SkyReach.h"
#include "platform/terrain/Terrain.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace platform::shell {

namespace {

constexpr float kFogDensity = 0.0042f;
constexpr float kBulbSize = 0.22f;
constexpr float kDrawDistance = 600.0f;  // metres; further away everything is lost in the haze
constexpr float kLightReach = 150.0f;    // metres from the camera to a point light's range
const SunLight kDefaultSun{glm::normalize(glm::vec3(0.35f, 0.8f, 0.25f)), glm::vec3(1.0f), 0.9f};

constexpr size_t kChunkBatches = 3;  // the ground handed over in parts, nearest first
// Shapes that show fewer pixels tall than this are drawn as their stand-ins: what the stand-ins
// leave out (tread blocks, lamps, facets) is a pixel or less there.
constexpr float kFarShapePixels = 24.0f;

// A software rasteriser (llvmpipe) shades only what it was handed, while the submitting thread
// works alone: handed the nearest work early, it shades that while the rest is still submitted.
// The window waits for each frame to be drawn, so each one starts with the rasteriser idle. A
// GPU's driver starts on it sooner.
void handOver() {
  glFlush();
}

// Both the opaque and the transparent pass ask this, so an item is drawn in just one of them.
// Terrain counts as opaque whatever its alpha.
bool transparent(const DrawItem& item) {
  return item.kind != DrawItem::Kind::Terrain && item.colour.a < 0.99f;
}

// The filter is tested first, so an item without one is simply not water.
bool isWater(const DrawItem& item) {
  return item.filter && item.filter->shape == "water";
}

// The lights that reach the most of what the camera sees: the nearest ones that are lit and
// whose reach comes near the camera (beyond that their light is lost in the haze).
void nearestLights(const std::vector<PointLight>& all, glm::vec3 eye,
                   std::vector<PointLight>& lights) {
  lights.assign(all.begin(), all.end());
  std::erase_if(lights, [eye](const PointLight& l) {
    return !(l.intensity > 0.01f) || !(l.range > 0.0f) ||
           glm::distance(l.position, eye) - l.range > kLightReach;
  });
  std::sort(lights.begin(), lights.end(), [eye](const PointLight& a, const PointLight& b) {
    return glm::distance(a.position, eye) - a.range < glm::distance(b.position, eye) - b.range;
  });
  if (lights.size() > static_cast<size_t>(glsl::kMaxPointLights))
    lights.resize(glsl::kMaxPointLights);
}

enum class Order { NearestFirst, FarthestFirst };

// The items that `wanted` picks, by the distance of their origins from the eye.
template <class Wanted>
void itemsByDistance(const SceneView& scene, glm::vec3 eye, Order order, Wanted wanted,
                     std::vector<const DrawItem*>& items) {
  items.clear();
  for (const DrawItem& item : scene.items)
    if (wanted(item)) items.push_back(&item);
  const auto distance = [eye](const DrawItem* i) {
    return glm::distance(glm::vec3(i->model[3]), eye);
  };
  std::sort(items.begin(), items.end(), [&](const DrawItem* a, const DrawItem* b) {
    return order == Order::NearestFirst ? distance(a) < distance(b) : distance(a) > distance(b);
  });
}

// While alive and on, every pixel fails the scissor test: the rasteriser drops each triangle
// as it sets it up.
class NoPixels {
 public:
  explicit NoPixels(bool on) : on_(on) {
    if (!on_) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
  }
  ~NoPixels() {
    if (on_) glDisable(GL_SCISSOR_TEST);
  }
  NoPixels(const NoPixels&) = delete;
  NoPixels& operator=(const NoPixels&) = delete;

 private:
  bool on_;
};

}  // namespace

SceneRenderer::SceneRenderer(PassCounter& passes)
    : lit_(glsl::litVertex(), glsl::litFragment(glsl::LitFinish::Shiny)),
      litGrained_(glsl::litVertex(), glsl::litFragment(glsl::LitFinish::Grained)),
      terrain_(glsl::terrainVertex(), glsl::terrainFragment()),
      sky_(glsl::skyVertex(), glsl::skyFragment()),
      skyWithoutSun_(glsl::skyVertex(), glsl::skyFragment(false)),
      glow_(glsl::glowVertex(), glsl::glowFragment()),
      passes_(passes) {
  glGenVertexArrays(1, &emptyVertexArray_);
  // At the game's start rather than in the first frames of its first race.
  cache_.buildAllShapes();
  (void)cache_.takeUploads();
}

SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

void SceneRenderer::draw(const Scene& scene, glm::ivec2 viewport, bool rasterised) {
  glViewport(0, 0, viewport.x, viewport.y);
  pictureHeight_ = static_cast<float>(viewport.y);
  const NoPixels noPixels(!rasterised);
  work_ = RenderWork{};
  Stopwatch gathering;
  gatherScene(scene, content_);
  const SceneView& content = content_;
  work_.gatherSeconds = gathering.lap();
  if (!content.camera) {
    glClearColor(0.03f, 0.04f, 0.06f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  const glm::vec4 clear = content.camera->clearColor;
  Atmosphere& air = air_;
  air.horizon = glm::mix(glm::vec3(clear), glm::vec3(1.0f), 0.22f);
  air.zenith = glm::vec3(clear) * glm::vec3(0.5f, 0.68f, 1.0f);
  air.sun = content.sun.value_or(kDefaultSun);
  const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
  const CameraView view = cameraView(*content.camera, aspect);
  nearestLights(content.lights, view.position, air.lights);

  view_ = &view;
  roads_ = &content.groundRoads;
  frustum_.emplace(view.viewProjection());
  skyline_.forget();
  // What the sky's dome leaves out is hidden by the ground; cleared to the haze all the same.
  glClearColor(air.horizon.r * 0.92f, air.horizon.g * 0.92f, air.horizon.b * 0.92f, 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Near before far, so that hidden pixels are rejected before they are shaded: objects, the
  // ground (nearest chunks first), then the sky wherever nothing else was drawn.
  drawOpaque(content, view, air);
  handOver();
  drawSky(view, air,
          lowestSkyElevation(view.position, groundUnder(content, view.position),
                             content.camera->farPlane));
  glBindVertexArray(emptyVertexArray_);
  passes_.enter(Pass::Shadows);
  contactShadows(content, spots_);
  shadows_.draw(spots_, view, kFogDensity);
  if (effectsShown_) {
    passes_.enter(Pass::Effects);
    effects_.update(content, view.position, scene.app().clock().frameTime);
    effectsPass_.drawSkidMarks(effects_.skidMarks(), view, kFogDensity);
  }
  passes_.enter(Pass::Transparent);
  drawTransparent(content, view, air);
  if (effectsShown_) {
    passes_.enter(Pass::Effects);
    effectsPass_.drawParticles(effects_.particles(), view, air.horizon, kFogDensity);
  }
  passes_.enter(Pass::Glows);
  drawGlows(air.lights, view);
  passes_.leave();
  handOver();  // what is drawn over it (the UI) is little
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  cache_.endFrame();
  work_.uploads = cache_.takeUploads();
  view_ = nullptr;
  roads_ = nullptr;
  frustum_.reset();
}

// The box of the terrain the eye stands over, as drawn.
std::optional<GroundBox> SceneRenderer::groundUnder(const SceneView& scene, glm::vec3 eye) {
  for (const DrawItem& item : scene.items) {
    if (item.kind != DrawItem::Kind::Terrain) continue;
    const GpuTerrain& terrain = cache_.terrain(*item.object, *item.terrain, scene.groundRoads);
    if (terrain.chunks.empty()) continue;
    const glm::vec3 corner(item.model[3]);
    GroundBox box{corner + terrain.chunks.front().lo, corner + terrain.chunks.front().hi};
    for (const TerrainChunk& chunk : terrain.chunks) {
      box.lo = glm::min(box.lo, corner + chunk.lo);
      box.hi = glm::max(box.hi, corner + chunk.hi);
    }
    if (eye.x >= box.lo.x && eye.x <= box.hi.x && eye.z >= box.lo.z && eye.z <= box.hi.z)
      return box;
  }
  return std::nullopt;
}

void SceneRenderer::drawSky(const CameraView& view, const Atmosphere& air, float lowest) {
  passes_.enter(Pass::Sky);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  std::array<float, glsl::kSkySegments> corners{};
  skyCorners(skyline_, lowest, corners);
  const auto drawDome = [&](ShaderProgram& sky, glsl::SkyQuads quads) {
    sky.use();
    sky.set("uViewProjection", view.viewProjection());
    sky.set("uEye", view.position);
    glUniform1fv(sky.location("uLowest[0]"), glsl::kSkySegments, corners.data());
    sky.set("uHorizon", air.horizon);
    sky.set("uZenith", air.zenith);
    sky.set("uFogColour", air.horizon);
    sky.set("uTowardsSun", air.sun.towardsSun);
    sky.set("uSunColour", air.sun.colour * std::clamp(air.sun.intensity, 0.0f, 2.0f));
    sky.set("uQuads", static_cast<int>(quads));
    glDrawArrays(GL_TRIANGLES, 0, glsl::kSkyVertices);
  };
  glBindVertexArray(emptyVertexArray_);
  // The sun's disc and glow are shaded only on the quads they can reach, and not at all in a
  // view that looks away from them.
  if (sunGlowInView(view, air.sun.towardsSun)) {
    drawDome(skyWithoutSun_, glsl::SkyQuads::AwayFromSun);
    drawDome(sky_, glsl::SkyQuads::NearSun);
  } else {
    drawDome(skyWithoutSun_, glsl::SkyQuads::All);
  }
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

ShaderProgram& SceneRenderer::litProgramFor(const DrawItem& item) {
  return item.kind == DrawItem::Kind::Custom ? litGrained_ : lit_;
}

void SceneRenderer::useLitProgram(ShaderProgram& program, const CameraView& view,
                                  const Atmosphere& air) {
  current_ = &program;
  program.use();
  program.set("uViewProjection", view.viewProjection());
  program.set("uCameraPosition", view.position);
  program.set("uTowardsSun", air.sun.towardsSun);
  program.set("uSunColour", air.sun.colour * std::max(air.sun.intensity, 0.0f) * 1.15f);
  program.set("uSkyAmbient", glm::vec3(0.34f, 0.40f, 0.52f));
  program.set("uGroundAmbient", glm::vec3(0.2f, 0.17f, 0.13f));
  program.set("uFogColour", air.horizon);
  program.set("uFogDensity", kFogDensity);
  std::vector<glm::vec4>& positions = lightPositions_;
  std::vector<glm::vec3>& colours = lightColours_;
  positions.clear();
  colours.clear();
  for (const PointLight& l : air.lights) {
    positions.emplace_back(l.position, l.range);
    colours.push_back(l.colour * l.intensity);
  }
  program.set("uLightCount", static_cast<int>(air.lights.size()));
  if (!air.lights.empty()) {
    glUniform4fv(program.location("uLightPositions[0]"), static_cast<GLsizei>(positions.size()),
                 &positions[0].x);
    glUniform3fv(program.location("uLightColours[0]"), static_cast<GLsizei>(colours.size()),
                 &colours[0].x);
  }
}

// Each draw costs a software rasteriser dearly, so what the camera cannot see is not drawn.
SceneRenderer::WorldBox SceneRenderer::worldBox(const GpuMesh& mesh, const glm::mat4& model) {
  const glm::vec3 centre(model * glm::vec4((mesh.lo() + mesh.hi()) * 0.5f, 1.0f));
  const glm::mat3 m(model);
  const glm::vec3 half = (mesh.hi() - mesh.lo()) * 0.5f;
  return {centre, glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z};
}

bool SceneRenderer::inView(const WorldBox& box) const {
  const glm::vec3 lo = box.centre - box.extent, hi = box.centre + box.extent;
  if (glm::distance(view_->position, glm::clamp(view_->position, lo, hi)) > kDrawDistance)
    return false;
  return frustum_->mayContain(lo, hi);
}

bool SceneRenderer::seenSmall(const WorldBox& box) const {
  return pixelsAcross(*view_, glm::length(box.extent), glm::distance(view_->position, box.centre),
                      pictureHeight_) < kFarShapePixels;
}

void SceneRenderer::drawItem(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Terrain) {
    drawTerrain(item);
    return;
  }
  const GpuMesh& mesh = item.kind == DrawItem::Kind::Custom
                            ? cache_.custom(*item.object, item.filter->mesh)
                            : cache_.shape(item.filter->shape);
  const WorldBox box = worldBox(mesh, item.model);
  if (!inView(box)) return;
  ++work_.itemsDrawn;
  const bool far = item.kind == DrawItem::Kind::Shape && seenSmall(box);
  if (far) ++work_.standInsDrawn;
  const GpuMesh& drawn = far ? cache_.farShape(item.filter->shape) : mesh;
  ShaderProgram& p = *current_;
  p.set("uModel", item.model);
  p.set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
  p.set("uTint", item.colour);
  p.set("uEmissive", item.emissive);
  if (item.kind == DrawItem::Kind::Custom) {
    p.set("uGrain", 0.22f);
    // Meshes laid on the ground (roads on a terrain not drawn): pull them forward in depth.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    drawn.draw();
    glDisable(GL_POLYGON_OFFSET_FILL);
    return;
  }
  p.set("uShine", isWater(item) ? 1.0f : 0.3f);
  if (isWater(item))
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  drawn.draw();
}

void SceneRenderer::drawTerrain(const DrawItem& item) {
  current_->set("uModel", item.model);
  glEnable(GL_CULL_FACE);
  passes_.enter(Pass::Ground);
  const GpuTerrain& terrain = cache_.terrain(*item.object, *item.terrain, *roads_);
  current_->set("uRoadColour", terrain.roadColour);
  const glm::mat4& eye = view_->view;
  current_->set("uCameraRight", glm::vec3(eye[0][0], eye[1][0], eye[2][0]));
  current_->set("uCameraUp", glm::vec3(eye[0][1], eye[1][1], eye[2][1]));
  current_->set("uCameraForward", view_->forward);
  // What one pixel spans a metre ahead: the pixels across a metre there, inverted.
  current_->set("uPixelSize", 1.0f / pixelsAcross(*view_, 0.5f, 1.0f, pictureHeight_));
  const glm::vec3 corner(item.model[3]);
  const Terrain& ground = *item.terrain;
  const glm::vec2 cell = glm::vec2(ground.size.x, ground.size.z) /
                         static_cast<float>(std::max(ground.resolution - 1, 1));
  std::vector<VisibleChunk>& visible = visible_;
  visible.clear();
  chunkDetail_.assign(terrain.chunks.size(), kNotDrawn);
  for (size_t i = 0; i < terrain.chunks.size(); ++i) {
    const TerrainChunk& chunk = terrain.chunks[i];
    const glm::vec3 lo = corner + chunk.lo, hi = corner + chunk.hi;
    if (!frustum_->mayContain(lo, hi)) continue;
    visible.push_back({glm::distance(view_->position, glm::clamp(view_->position, lo, hi)), i});
    chunkDetail_[i] = groundDetail(*view_, pictureHeight_, chunk, lo, hi, cell);
  }
  std::sort(visible.begin(), visible.end(),
            [](const VisibleChunk& a, const VisibleChunk& b) { return a.distance < b.distance; });
  work_.chunksDrawn += static_cast<int>(visible.size());
  gatherChunks(terrain);
  terrain.mesh->setIndices(groundIndices_);
  uint32_t drawn = 0;
  for (const uint32_t end : batchEnds_) {
    if (end == drawn) continue;
    if (drawn > 0) handOver();
    terrain.mesh->draw(drawn, end - drawn);
    drawn = end;
  }
  GroundSkyline skyline;
  skyline.update(*item.terrain, terrain.edge, view_->position - corner);
  passes_.enter(Pass::Surround);
  drawSurround(terrain, corner, skyline);
}

// The visible chunks' triangles, nearest first, in one index list: a draw for each batch of
// it, however many chunks it holds.
void SceneRenderer::gatherChunks(const GpuTerrain& terrain) {
  groundIndices_.clear();
  batchEnds_.clear();
  const auto add = [&](IndexRange r) {
    const auto from = terrain.indices.begin() + r.first;
    groundIndices_.insert(groundIndices_.end(), from, from + r.count);
  };
  const size_t batch = std::max<size_t>(1, (visible_.size() + kChunkBatches - 1) / kChunkBatches);
  for (size_t n = 0; n < visible_.size(); ++n) {
    if (n > 0 && n % batch == 0) batchEnds_.push_back(static_cast<uint32_t>(groundIndices_.size()));
    const size_t i = visible_[n].chunk;
    const TerrainChunk& chunk = terrain.chunks[i];
    const ChunkDetail detail = chunkDetail_[i];
    add(chunk.detail[static_cast<size_t>(detail.alongX)][static_cast<size_t>(detail.alongZ)]);
    // Skirts only where the ground beside is drawn at another detail along the side, or not at
    // all.
    for (int side = 0; side < kChunkSides; ++side) {
      const int next = chunk.neighbours[static_cast<size_t>(side)];
      const int level = levelAlongSide(detail, side);
      if (next == kNoNeighbour ||
          levelAlongSide(chunkDetail_[static_cast<size_t>(next)], side) != level)
        add(chunk.skirts[static_cast<size_t>(level)][static_cast<size_t>(side)]);
    }
  }
  batchEnds_.push_back(static_cast<uint32_t>(groundIndices_.size()));
}

// After the ground it surrounds, which hides most of it: what lies wholly under the skyline of
// its edge is left out, and so is what lies out of view. For the sky, the lake and hills in view
// raise the skyline further (those out of view only where the sky does not show).
void SceneRenderer::drawSurround(const GpuTerrain& terrain, glm::vec3 corner,
                                 const GroundSkyline& skyline) {
  terrain.surround->draw(terrain.cliff.first, terrain.cliff.count);
  IndexRuns runs(*terrain.surround);
  const bool raising = skyline.known();
  if (raising) skyline_ = skyline;
  for (const SurroundPiece& piece : terrain.surroundPieces) {
    if (!frustum_->mayContain(corner + piece.lo, corner + piece.hi)) continue;
    if (!skyline.hides(piece.lo, piece.hi)) runs.add(piece.range);
    if (raising) skyline_.raise(piece.lo, piece.hi);
  }
}

void SceneRenderer::drawOpaque(const SceneView& scene, const CameraView& view,
                               const Atmosphere& air) {
  glDisable(GL_BLEND);
  // Nearest first, so that what they hide of each other is rejected before it is shaded.
  const auto opaqueOf = [&](DrawItem::Kind kind) {
    itemsByDistance(
        scene, view.position, Order::NearestFirst,
        [kind](const DrawItem& item) { return item.kind == kind && !transparent(item); }, opaque_);
  };
  passes_.enter(Pass::Objects);
  useLitProgram(lit_, view, air);
  opaqueOf(DrawItem::Kind::Shape);
  for (const DrawItem* item : opaque_) drawItem(*item);
  drawBulbs(scene.lights);
  handOver();  // the cars among them, near the eye and large on screen
  passes_.enter(Pass::LaidMeshes);
  opaqueOf(DrawItem::Kind::Custom);
  if (!opaque_.empty()) useLitProgram(litGrained_, view, air);
  for (const DrawItem* item : opaque_) drawItem(*item);
  useLitProgram(terrain_, view, air);
  for (const DrawItem& item : scene.items)
    if (item.kind == DrawItem::Kind::Terrain) drawItem(item);
}

void SceneRenderer::drawBulbs(const std::vector<PointLight>& lights) {
  for (const PointLight& l : lights) {
    if (!l.drawBulb) continue;
    DrawItem bulb;
    bulb.model = glm::scale(glm::translate(glm::mat4(1.0f), l.position), glm::vec3(kBulbSize));
    const float on = std::clamp(l.intensity, 0.0f, 1.0f);
    bulb.colour = glm::vec4(l.colour * (0.3f + 0.7f * on), 1.0f);
    bulb.emissive = on;
    current_->set("uModel", bulb.model);
    current_->set("uNormalMatrix", glm::mat3(1.0f));
    current_->set("uTint", bulb.colour);
    current_->set("uEmissive", bulb.emissive);
    current_->set("uShine", 0.6f);
    glEnable(GL_CULL_FACE);
    cache_.farShape("sphere").draw();  // small, and it glows: the sphere's stand-in will do
  }
}

void SceneRenderer::drawTransparent(const SceneView& scene, const CameraView& view,
                                    const Atmosphere& air) {
  itemsByDistance(scene, view.position, Order::FarthestFirst, transparent, transparent_);
  if (transparent_.empty()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  current_ = nullptr;
  for (const DrawItem* item : transparent_) {
    ShaderProgram& wanted = litProgramFor(*item);
    if (current_ != &wanted) useLitProgram(wanted, view, air);
    drawItem(*item);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::drawGlows(const std::vector<PointLight>& lights, const CameraView& view) {
  if (lights.empty()) return;
  glow_.use();
  glow_.set("uView", view.view);
  glow_.set("uProjection", view.projection);
  glEnable(GL_BLEND);
  // Adding light gives the same sum in any order, so glows need no sorting.
  glBlendFunc(GL_ONE, GL_ONE);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVertexArray_);
  for (const PointLight& l : lights) {
    glow_.set("uCentre", l.position);
    // Size grows from 0.5 to at most 1.9, reached at intensity 4; the strength below stops growing
    // at 3.
    glow_.set("uSize", 0.5f + 0.35f * std::min(l.intensity, 4.0f));
    glow_.set("uColour", l.colour);
    glow_.set("uStrength", std::min(l.intensity, 3.0f) * 0.55f);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace platform::shell
