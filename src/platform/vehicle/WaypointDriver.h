#pragma once
// A computer driver for an opponent car: follows the active level's route at the route's pace.
// With no route in the scene it keeps the car braked.

#include "platform/vehicle/RouteFollower.h"
#include "platform/vehicle/VehicleDriver.h"

namespace platform {

class WaypointDriver : public VehicleDriver {
 public:
  static void describe(Registry& r);
  // The speed on a straight at pace 1.
  static constexpr float kTopCruise = 26.0f;

  float paceScale = 1.0f;   // this driver's share of the route's pace
  float laneOffset = 0.0f;  // metres right of the route's line, so two cars keep apart

  void drive(VehicleController& car) override;
  float progress() const { return follower_.progress(); }

 private:
  RouteFollower follower_;
};

}  // namespace platform
