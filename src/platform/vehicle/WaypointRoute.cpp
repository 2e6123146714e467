/*
 * Registers the route's data by name and leaves finding the active route to the scene, so no
 * pointer to it is kept here.
 */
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
  return scene.firstLive<WaypointRoute>();
}

}  // namespace platform
