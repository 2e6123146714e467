#pragma once
// The route a level's cars follow: waypoints in driving order (world space) and the pace at
// which computer drivers take it. Drivers use the first live route of the scene, which is the
// one in the active level's layout.

#include "platform/reflect/Registry.h"

#include <vector>

namespace platform {

class WaypointRoute : public Component {
 public:
  static void describe(Registry& r);

  std::vector<glm::vec3> points;
  float pace = 1.0f;        // 1: the drivers' own best; lower is slower
  float laneOffset = 0.0f;  // metres to the right of the route's line
  ObjectRef road;           // optional: the PathMesh the route follows

  // The first live route in scene order, or nullptr. The scene remembers it between changes.
  static WaypointRoute* active(const Scene& scene);
};

}  // namespace platform
