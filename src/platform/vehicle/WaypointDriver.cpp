/*
 * Each frame the scene's active route and this driver's own settings are combined into a
 * DrivingStyle, and the follower drives the car by it.
 */
#include "platform/vehicle/WaypointDriver.h"

#include "platform/runtime/Application.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>

namespace platform {

void WaypointDriver::describe(Registry& r) {
  r.add<WaypointDriver>("WaypointDriver")
      .field("paceScale", &WaypointDriver::paceScale)
      .field("laneOffset", &WaypointDriver::laneOffset)
      .property<float>("progress", [](const WaypointDriver& d) { return d.progress(); });
}

void WaypointDriver::drive(VehicleController& car) {
  const WaypointRoute* route = WaypointRoute::active(scene());
  DrivingStyle style;
  if (route) {
    // The scaled pace is held to 0.1..1.5, so a pace of 0 still gives a cruise speed of 2.6.
    style.cruiseSpeed = kTopCruise * std::clamp(route->pace * paceScale, 0.1f, 1.5f);
    style.laneOffset = route->laneOffset + laneOffset;
  }
  follower_.drive(car, route, style, frameTime());
}

}  // namespace platform
