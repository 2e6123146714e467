#pragma once
// Drives a car along a route the way a careful driver does: steers toward a point a little way
// ahead on the route, slows down early enough for the bends ahead, and backs out when stuck.
// Shared by the computer opponents and the player's autopilot.

#include "platform/vehicle/WaypointRoute.h"

#include <vector>

namespace platform {

class PathMesh;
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
  struct Nearest {
    float distance;
    float progress;
  };
  // A few segments of the line inside a circle, so a search can pass them over at once.
  struct Stretch {
    glm::vec2 centre;
    float radius;
  };
  static constexpr size_t kStretchSegments = 8;

  // The route's line, built again when the route or its road changes.
  void follow(const WaypointRoute& route);
  const PathMesh* roadOf(const WaypointRoute& route);
  void measureBends();
  void measureStretches();
  // Where the car is along the line.
  void locate(glm::vec3 position);
  void nearest(glm::vec2 p, float from, float to, Nearest& best) const;
  static bool fartherThan(const Stretch& stretch, glm::vec2 p, float bestSquared);
  glm::vec3 pointAt(float distance) const;
  size_t segmentEnd(float distance) const;
  glm::vec3 directionAt(float distance) const;
  float turnAt(float distance) const;
  // How it drives.
  float safeSpeed(const DrivingStyle& style) const;
  bool recovering(VehicleController& car, float dt);
  static void holdStill(VehicleController& car);

  CompRef<const WaypointRoute> route_;
  ObjectRef roadObject_;  // the road's object and its path mesh, as last looked up
  size_t roadComponents_ = 0;
  const PathMesh* roadMesh_ = nullptr;
  int32_t roadBuilds_ = -1;
  std::vector<glm::vec3> line_;     // the route as a polyline
  std::vector<float> length_;       // distance along the line at each point
  std::vector<float> turn_;         // radians of bend, every metre from the start of the line
  std::vector<Stretch> stretches_;  // circles around every kStretchSegments segments
  float progress_ = 0.0f;
  glm::vec2 lastPlace_{0.0f};  // where the car was located last (x, z)
  bool located_ = false;
  float stuckTime_ = 0.0f;
  float reverseTime_ = 0.0f;
};

}  // namespace platform
