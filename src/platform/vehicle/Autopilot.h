#pragma once
// Drives the player's car along the active level's route with the ordinary inputs: no
// teleporting, no shortcuts. Enabled while engaged; the console and the command line engage it.

#include "platform/vehicle/RouteFollower.h"
#include "platform/vehicle/VehicleDriver.h"

namespace platform {

class Autopilot : public VehicleDriver {
 public:
  static void describe(Registry& r);

  // Engages (or releases) the autopilot of the car tagged `tag`, adding it when missing.
  // False when no such car is active.
  static bool engage(Scene& scene, bool on, std::string_view tag = "Player");

  float cruiseSpeed = 40.0f;  // m/s: as fast as the car and the bends allow

  void drive(VehicleController& car) override;
  float progress() const { return follower_.progress(); }

 private:
  RouteFollower follower_;
};

}  // namespace platform
