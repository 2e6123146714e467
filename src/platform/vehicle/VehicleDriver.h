#pragma once
// A component that drives the car it sits on (an AI opponent, an autopilot). While one is live
// on the same object, the VehicleController takes its inputs from it instead of the player.

#include "platform/scene/Component.h"

namespace platform {

class VehicleController;

class VehicleDriver : public Component {
 public:
  // Sets the controller's throttle, brake, handbrake and steer inputs for this frame.
  virtual void drive(VehicleController& car) = 0;
};

}  // namespace platform
