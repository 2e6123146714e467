/*
 * Draws a square map centred on the player's car and turned so that its heading points up. Each
 * draw gathers the route and the dots anew, in metres relative to the car, and Paint then turns
 * them into pixels. The marks and opponent cars are searched for only when the active route
 * changes; their positions and states are read on every draw. Without an active route or an object
 * with the player's tag, nothing is drawn.
 */
#include "platform/shell/hud/Minimap.h"

#include "platform/runtime/Application.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Scene.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/MapMark.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"
#include "platform/vehicle/VehicleController.h"

#include <imgui.h>

#include <algorithm>

namespace platform::shell {

namespace {

constexpr const char* kPlayerTag = "Player";
// On the reference canvas: the bottom left corner, or below the top left readouts.
const glm::vec4 kCornerMap{20.0f, 490.0f, 210.0f, 210.0f};
const glm::vec4 kTopMap{20.0f, 150.0f, 180.0f, 180.0f};
// Spans the full width of the map, so its edge is 130 m from the car; the 210-unit corner map
// shows a metre as about 0.81 units.
constexpr float kMetresAcross = 260.0f;
const glm::vec3 kLocalForward{0.0f, 0.0f, 1.0f};
// With +Z ahead and +Y up in a right-handed frame, the right-hand side is -X.
const glm::vec3 kLocalRight{-1.0f, 0.0f, 0.0f};

const glm::vec4 kBackground{0.05f, 0.07f, 0.11f, 0.78f};
const glm::vec4 kRim{1.0f, 1.0f, 1.0f, 0.22f};
const glm::vec4 kRoad{0.80f, 0.74f, 0.60f, 0.95f};
const glm::vec4 kNextCheckpoint{1.0f, 0.62f, 0.10f, 1.0f};
const glm::vec4 kLaterCheckpoint{1.0f, 0.62f, 0.10f, 0.7f};
const glm::vec4 kFinish{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kOpponent{0.90f, 0.22f, 0.20f, 1.0f};
const glm::vec4 kPlayer{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kOutline{0.0f, 0.0f, 0.0f, 0.85f};

// Height is dropped: the map's plane is world X and Z.
glm::vec2 ground(glm::vec3 v) {
  return {v.x, v.z};
}

glm::vec2 flatDirection(glm::vec3 v, glm::vec2 fallback) {
  const glm::vec2 g = ground(v);
  const float length = glm::length(g);
  // A direction that points almost straight up or down has no usable heading, and dividing by its
  // length would blow up.
  return length > 1e-4f ? g / length : fallback;
}

// Gives metres to the right and metres ahead of the car. With ahead (0, 1) and right (-1, 0), a
// place offset by -5 in X and 10 in Z becomes (5, 10).
glm::vec2 onMap(glm::vec3 world, glm::vec3 car, glm::vec2 ahead, glm::vec2 right) {
  const glm::vec2 d = ground(world) - ground(car);
  return {glm::dot(d, right), glm::dot(d, ahead)};
}

void collect(const SceneObject& o, const ComponentLookup<MapMark>& marks,
             std::vector<ObjectRef>& out) {
  if (marks.any(o)) out.emplace_back(o);
  for (const auto& child : o.children()) collect(*child, marks, out);
}

// Pixels on the screen from metres on the map.
struct Paint {
  ImDrawList& list;
  glm::vec2 centre;
  float pixelsPerMetre;
  float reach;  // from the centre to the rim, less a margin
  float scale;

  glm::vec2 at(glm::vec2 metres) const {
    // Ahead is positive on the map but screen y grows downwards, hence the minus.
    return centre + glm::vec2(metres.x, -metres.y) * pixelsPerMetre;
  }
  // A place off the map is pinned to its rim, so the way to it still shows.
  glm::vec2 pinned(glm::vec2 metres) const {
    const glm::vec2 d = at(metres) - centre;
    // The map is square, so the larger of the two offsets decides whether a place lies outside.
    // Scaling both by the same factor keeps the bearing: with a reach of 97, an offset of (194,
    // 50) becomes (97, 25).
    const float far = std::max(std::abs(d.x), std::abs(d.y));
    return far > reach ? centre + d * (reach / far) : centre + d;
  }
  void disc(glm::vec2 p, float radius, glm::vec4 colour) const {
    list.AddCircleFilled(toIm(p), radius * scale, toImColour(colour), 16);
    list.AddCircle(toIm(p), radius * scale, toImColour(kOutline), 16, 1.5f * scale);
  }
  void flag(glm::vec2 p) const {
    const float h = 6.0f * scale;
    list.AddRectFilled(toIm(p - h), toIm(p + h), toImColour(kFinish));
    // Two opposite quarters are darkened over the white square to make a chequered flag.
    list.AddRectFilled(toIm(p - h), toIm(p), toImColour(kOutline));
    list.AddRectFilled(toIm(p), toIm(p + h), toImColour(kOutline));
    list.AddRect(toIm(p - h), toIm(p + h), toImColour(kOutline), 0.0f, 0, 1.5f * scale);
  }
  void dot(const MapDot& d) const {
    switch (d.kind) {
      case MapDot::Kind::Finish:
        flag(pinned(d.at));
        break;
      case MapDot::Kind::NextCheckpoint:
        disc(pinned(d.at), 7.0f, kNextCheckpoint);
        break;
      case MapDot::Kind::LaterCheckpoint:
        // Later checkpoints and opponents are not pinned, so they slide out of the clipped square
        // when far away.
        list.AddCircle(toIm(at(d.at)), 4.0f * scale, toImColour(kLaterCheckpoint), 12,
                       1.5f * scale);
        break;
      case MapDot::Kind::Opponent:
        disc(at(d.at), 5.5f, kOpponent);
        break;
    }
  }
  void player() const {
    const float s = 8.0f * scale;
    // The arrow needs no rotation because the map itself turns around the car.
    const ImVec2 tip = toIm(centre + glm::vec2(0.0f, -s * 1.3f));
    const ImVec2 left = toIm(centre + glm::vec2(-s * 0.8f, s * 0.8f));
    const ImVec2 right = toIm(centre + glm::vec2(s * 0.8f, s * 0.8f));
    list.AddTriangleFilled(tip, left, right, toImColour(kPlayer));
    list.AddTriangle(tip, left, right, toImColour(kOutline), 1.5f * scale);
  }
};

}  // namespace

void Minimap::draw(ImDrawList& list, const Scene& scene, glm::vec2 screen, bool clearOfCorners) {
  if (!gather(scene)) return;
  UILayout place;
  place.rect = clearOfCorners ? kTopMap : kCornerMap;
  place.anchor = clearOfCorners ? glm::vec2(0.0f, 0.0f) : glm::vec2(0.0f, 1.0f);
  const glm::vec4 r = place.screenRect(screen.x, screen.y);
  const float scale = uiScale(screen);
  const Paint paint{list,
                    {r.x + r.z * 0.5f, r.y + r.w * 0.5f},
                    r.z / kMetresAcross,
                    r.z * 0.5f - 8.0f * scale,
                    scale};

  const ImVec2 lo(r.x, r.y), hi(r.x + r.z, r.y + r.w);
  list.AddRectFilled(lo, hi, toImColour(kBackground), 14.0f * scale);
  // Keeps the road and the unpinned dots inside the square, since their places may lie far beyond
  // it.
  list.PushClipRect(lo, hi, true);
  if (road_.size() >= 2) {
    list.PathClear();
    for (const glm::vec2& p : road_) list.PathLineTo(toIm(paint.at(p)));
    // Flag 0 leaves the line open: the last route point is not joined to the first.
    list.PathStroke(toImColour(kRoad), 0, 6.0f * scale);
  }
  // Drawn over the road, and before the player's arrow, which stays on top.
  for (const MapDot& d : dots_) paint.dot(d);
  paint.player();
  list.PopClipRect();
  // The rim comes after the clip is lifted, or the outer half of its stroke would be cut away.
  list.AddRect(lo, hi, toImColour(kRim), 14.0f * scale, 0, 2.0f * scale);
}

// Fills road_ and dots_ for one draw, and returns false when there is no route or player. Both
// lists are emptied first, so nothing from the previous draw remains.
bool Minimap::gather(const Scene& scene) {
  road_.clear();
  dots_.clear();
  const WaypointRoute* route = WaypointRoute::active(scene);
  const SceneObject* player = scene.findWithTag(kPlayerTag);
  if (!route || !player) return false;
  // Must run before the marks and cars are gathered, as both read the lists it fills.
  if (route_.get() != route) takeUp(scene, *route);
  const glm::quat turn = player->rotation();
  const glm::vec2 ahead = flatDirection(turn * kLocalForward, {0.0f, 1.0f});
  // If the car lies on its side, its right-hand direction has no ground part; the fallback turns
  // ahead by a quarter, so (0, 1) gives (-1, 0), matching kLocalRight.
  const glm::vec2 right = flatDirection(turn * kLocalRight, {-ahead.y, ahead.x});
  const glm::vec3 car = player->position();
  for (const glm::vec3& p : route->points) road_.push_back(onMap(p, car, ahead, right));
  gatherMarks(car, ahead, right);
  gatherCars(*player, ahead, right);
  return true;
}

void Minimap::takeUp(const Scene& scene, const WaypointRoute& route) {
  route_ = &route;
  marks_.clear();
  cars_.clear();
  const Registry& registry = scene.app().registry();
  const ComponentLookup<MapMark> marks(registry);
  // Marks are looked for under the route's parent, itself included; a route without a parent has
  // none.
  if (const SceneObject* layout = route.object().parent()) collect(*layout, marks, marks_);
  const ComponentLookup<VehicleController> controllers(registry);
  // Cars are listed whether or not they are racing now, because gatherCars checks that on each
  // draw.
  for (const SceneObject* o : scene.objects())
    if (controllers.any(*o) && o->tag() != kPlayerTag) cars_.emplace_back(*o);
}

void Minimap::gatherMarks(glm::vec3 car, glm::vec2 ahead, glm::vec2 right) {
  for (const ObjectRef& ref : marks_) {
    const SceneObject* o = ref.get();
    const MapMark* mark = o ? o->get<MapMark>() : nullptr;
    // An object that is gone or has lost its mark is skipped.
    if (!mark) continue;
    MapDot::Kind kind = MapDot::Kind::Finish;
    // A finish keeps its flag whether active or not; for other marks, the active state tells the
    // next checkpoint from the later ones.
    if (mark->kind != "finish")
      kind = o->activeInHierarchy() ? MapDot::Kind::NextCheckpoint : MapDot::Kind::LaterCheckpoint;
    dots_.push_back({kind, onMap(o->position(), car, ahead, right)});
  }
}

void Minimap::gatherCars(const SceneObject& player, glm::vec2 ahead, glm::vec2 right) {
  const ComponentLookup<VehicleController> controllers(player.app().registry());
  for (const ObjectRef& ref : cars_) {
    const SceneObject* o = ref.get();
    // A parked car's controller is switched off: it is not in this race.
    if (!o || !o->activeInHierarchy() || !controllers.live(*o)) continue;
    dots_.push_back(
        {MapDot::Kind::Opponent, onMap(o->position(), player.position(), ahead, right)});
  }
}

}  // namespace platform::shell
