#include "platform/vehicle/WaypointRoute.h"

#include "platform/scene/Scene.h"

namespace platform {

void WaypointRoute::describe(Registry& r) {
  r.add<WaypointRoute>("WaypointRoute")
      .field("points", &WaypointRoute::points)
      .field("pace", &WaypointRoute::pace)
      .field("laneOffset", &WaypointRoute::laneOffset)
      .field("road", &WaypointRoute::road);
}

WaypointRoute* WaypointRoute::active(const Scene& scene) {
  for (SceneObject* o : scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    if (auto* route = o->get<WaypointRoute>(); route && route->live()) return route;
  }
  return nullptr;
}

}  // namespace platform
