#pragma once
// Drives a car along a route the way a careful driver does: steers toward a point a little way
// ahead on the route, slows down early enough for the bends ahead, and backs out when stuck.
// Shared by the computer opponents and the player's autopilot.

#include "platform/vehicle/WaypointRoute.h"

#include <vector>

namespace platform {

class VehicleController;

struct DrivingStyle {
  float cruiseSpeed = 24.0f;  // m/s on a straight
  float cornerGrip = 5.5f;    // m/s^2 of sideways acceleration it dares in a bend
  float braking = 5.0f;       // m/s^2 it plans to slow down with
  float laneOffset = 0.0f;    // metres to the right of the route's line
};

class RouteFollower {
 public:
  // Sets the car's inputs for this frame (dt in game seconds); without a route, or on a
  // route too short to follow, it keeps the car braked.
  void drive(VehicleController& car, const WaypointRoute* route, const DrivingStyle& style,
             float dt);
  // Distance along the route reached so far.
  float progress() const { return progress_; }
  float routeLength() const { return length_.empty() ? 0.0f : length_.back(); }

 private:
  void follow(const WaypointRoute& route);
  void locate(glm::vec3 position);
  glm::vec3 pointAt(float distance) const;
  glm::vec3 directionAt(float distance) const;
  float safeSpeed(const DrivingStyle& style) const;
  bool recovering(VehicleController& car, float dt);
  static void holdStill(VehicleController& car);

  const WaypointRoute* route_ = nullptr;
  int32_t roadBuilds_ = -1;
  std::vector<glm::vec3> line_;  // the route as a polyline
  std::vector<float> length_;    // distance along the line at each point
  float progress_ = 0.0f;
  bool located_ = false;
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
};

}  // namespace platform
