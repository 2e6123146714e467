/*
 * Picks out the draw items that have a footprint and lays a soft dark quad on the ground beneath
 * each. The path runs from the item's shape name to a Footprint, then through spotFor, which finds
 * the ground and works out a matrix and a strength, into a list of ShadowSpots. ShadowPass::draw
 * later blends that list over the ground already in the frame. The list is all that passes between
 * the two halves, so a new kind of shape needs only a row in the footprint table.
 */
#include "platform/shell/render/ContactShadows.h"

#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneObject.h"
#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace platform::shell {

namespace {

struct Footprint {
  std::string_view shape;
  glm::vec2 size;  // metres across (x) and along (z), before the object's scale; the rim
                   // that fades out reaches a little beyond the shape
  float contactY;  // the height in the shape where it meets the ground
  float strength;
};

// A negative contactY means the shape's origin sits above its lowest point: the jeep meets the
// ground 0.75 below its origin, while the others stand on theirs.
constexpr std::array<Footprint, 4> kFootprints = {{
    {"jeep", {3.6f, 6.0f}, -0.75f, 0.6f},
    {"deer", {1.2f, 2.4f}, 0.0f, 0.4f},
    {"tree", {3.6f, 3.6f}, 0.0f, 0.4f},
    {"rock", {3.0f, 2.8f}, 0.0f, 0.35f},
}};

constexpr float kFadeHeight = 4.0f;  // a car in the air this high casts no patch any more
constexpr float kLift = 0.09f;       // over roads, which lie a few centimetres above the ground

const Footprint* footprintOf(const DrawItem& item) {
  if (!item.castShadow || !item.filter) return nullptr;
  for (const Footprint& f : kFootprints)
    if (f.shape == item.filter->shape) return &f;
  return nullptr;
}

struct Ground {
  float height;
  glm::vec3 normal;
};

// Takes the first terrain whose rectangle holds the point, edges included. The rectangle starts at
// the model's translation and runs along world x and z, and an item of kind Terrain must carry its
// terrain pointer.
std::optional<Ground> terrainUnder(const SceneView& view, glm::vec3 at) {
  for (const DrawItem& item : view.items) {
    if (item.kind != DrawItem::Kind::Terrain) continue;
    const glm::vec3 corner(item.model[3]);
    const glm::vec3 size = item.terrain->size;
    if (at.x < corner.x || at.z < corner.z || at.x > corner.x + size.x || at.z > corner.z + size.z)
      continue;
    return Ground{item.terrain->heightAt(at.x, at.z), item.terrain->normalAt(at.x, at.z)};
  }
  return std::nullopt;
}

bool hasTerrain(const SceneView& view) {
  return std::any_of(view.items.begin(), view.items.end(),
                     [](const DrawItem& item) { return item.kind == DrawItem::Kind::Terrain; });
}

ShadowSpot spotFor(const SceneView& view, const DrawItem& item, const Footprint& f) {
  const glm::vec3 contact(item.model * glm::vec4(0.0f, f.contactY, 0.0f, 1.0f));
  // The length of a matrix column is the scale along that axis. The patch is flat, so the vertical
  // scale is left at 1.
  const glm::vec3 scale(glm::length(glm::vec3(item.model[0])), 1.0f,
                        glm::length(glm::vec3(item.model[2])));
  // Without any terrain in the view, the patch lies level at the object's own contact height and
  // keeps its full strength.
  Ground ground{contact.y, glm::vec3(0.0f, 1.0f, 0.0f)};
  float strength = f.strength;
  if (const auto terrain = terrainUnder(view, contact)) {
    ground = *terrain;
    // Linear in the height above the ground: a jeep 1 m up keeps 1 - 1/4 of its 0.6, which is
    // 0.45. The clamp keeps a contact point sunk below the ground from darkening the patch beyond
    // its footprint's strength.
    strength *= std::clamp(1.0f - (contact.y - ground.height) / kFadeHeight, 0.0f, 1.0f);
  } else if (hasTerrain(view)) {
    strength = 0.0f;  // over the drop beyond the terrain's edge: nothing near to fall on
  }
  // Lying on the ground, turned with the object's heading.
  const glm::vec3 up = glm::normalize(ground.normal);
  // Taking away the part along the normal leaves the heading as it runs over the slope. If the
  // object points straight along the normal nothing is left to normalize, so world +Z stands in.
  glm::vec3 forward = glm::vec3(item.model[2]) - up * glm::dot(glm::vec3(item.model[2]), up);
  forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 right = glm::cross(up, forward);
  ShadowSpot spot;
  // The columns scale the unit square to metres, so an unscaled jeep covers 3.6 by 6. The lift
  // goes along the normal, to clear a slope as it clears level ground.
  spot.model =
      glm::mat4(glm::vec4(right * f.size.x * scale.x, 0.0f), glm::vec4(up, 0.0f),
                glm::vec4(forward * f.size.y * scale.z, 0.0f),
                glm::vec4(glm::vec3(contact.x, ground.height, contact.z) + up * kLift, 1.0f));
  spot.strength = strength;
  return spot;
}

// The two low bits of gl_VertexID give the four corners of the strip, so no vertex attributes are
// needed.
constexpr const char* kVertex = R"(
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec3 vWorld;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) - 0.5;
  vCorner = corner * 2.0;
  vec4 world = uModel * vec4(corner.x, 0.0, corner.y, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// vCorner runs from -1 to 1. Up to 0.55 the patch has full strength; at 0.775 along one axis r is
// 0.5 and half is left. Taking the length over both axes rounds the corners, and the fog term
// thins distant patches.
constexpr const char* kFragment = R"(
in vec2 vCorner;
in vec3 vWorld;
uniform float uStrength;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out vec4 fragColour;
void main() {
  // Dark over the footprint, fading out over its rim.
  float r = length(max(abs(vCorner) - 0.55, 0.0) / 0.45);
  float d = length(vWorld - uCameraPosition) * uFogDensity;
  float alpha = uStrength * (1.0 - smoothstep(0.0, 1.0, r)) * exp(-d * d);
  fragColour = vec4(0.0, 0.0, 0.0, alpha);
}
)";

}  // namespace

void contactShadows(const SceneView& view, std::vector<ShadowSpot>& spots) {
  spots.clear();
  for (const DrawItem& item : view.items)
    if (const Footprint* f = footprintOf(item)) {
      const ShadowSpot spot = spotFor(view, item, *f);
      // Drops patches too faint to see, among them those given strength 0 beyond the terrain's
      // edge, so they cost no draw call.
      if (spot.strength > 0.01f) spots.push_back(spot);
    }
}

std::vector<ShadowSpot> contactShadows(const SceneView& view) {
  std::vector<ShadowSpot> spots;
  contactShadows(view, spots);
  return spots;
}

ShadowPass::ShadowPass() : program_(kVertex, kFragment) {}

void ShadowPass::draw(const std::vector<ShadowSpot>& spots, const CameraView& view,
                      float fogDensity) {
  if (spots.empty()) return;
  program_.use();
  program_.set("uViewProjection", view.viewProjection());
  program_.set("uCameraPosition", view.position);
  program_.set("uFogDensity", fogDensity);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Patches test against depth but do not write it, so overlapping ones blend and nothing drawn
  // later is hidden by them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Above the ground and the roads laid on it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the quad towards the eye in depth: the first grows with the slope of the
  // surface as seen, the second is constant.
  glPolygonOffset(-2.0f, -8.0f);
  for (const ShadowSpot& s : spots) {
    program_.set("uModel", s.model);
    program_.set("uStrength", s.strength);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace platform::shell
