#pragma once
// The race HUD's minimap: the live route's road around the player's car, turned so that the car
// points up, with the checkpoints or the finish and the opponents that are racing. What it
// shows is looked up once per route; a frame only moves points.

#include "platform/scene/Ref.h"
#include "platform/vehicle/WaypointRoute.h"

#include <glm/glm.hpp>

#include <vector>

struct ImDrawList;

namespace platform {
class Scene;
}

namespace platform::shell {

// A place on the map, in metres from the player's car: x to its right, y ahead of it.
struct MapDot {
  enum class Kind { NextCheckpoint, LaterCheckpoint, Finish, Opponent };
  Kind kind;
  glm::vec2 at;
};

class Minimap {
 public:
  // `clearOfCorners`: the touch pedals take the bottom corners, so the map moves to the top.
  void draw(ImDrawList& list, const Scene& scene, glm::vec2 screen, bool clearOfCorners);
  // What the map shows now; false (and nothing) without a live route or the player's car.
  bool gather(const Scene& scene);
  const std::vector<glm::vec2>& road() const { return road_; }
  const std::vector<MapDot>& dots() const { return dots_; }
  // The scene's objects are gone: look everything up again.
  void forget() { route_ = {}; }

 private:
  void takeUp(const Scene& scene, const WaypointRoute& route);
  void gatherMarks(glm::vec3 car, glm::vec2 ahead, glm::vec2 right);
  void gatherCars(const SceneObject& player, glm::vec2 ahead, glm::vec2 right);

  CompRef<const WaypointRoute> route_;
  std::vector<ObjectRef> marks_;  // in the route's layout
  std::vector<ObjectRef> cars_;   // every car of the scene but the player's
  std::vector<glm::vec2> road_;   // this frame's, kept for their storage
  std::vector<MapDot> dots_;
};

}  // namespace platform::shell
