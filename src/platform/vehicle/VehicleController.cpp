#include "platform/vehicle/VehicleController.h"

namespace platform {

void VehicleController::describe(Registry& r) {
  r.add<VehicleController>("VehicleController")
      .field("switchedOn", &VehicleController::switchedOn)
      .field("canControl", &VehicleController::canControl)
      .field("throttleInput", &VehicleController::throttleInput)
      .field("brakeInput", &VehicleController::brakeInput)
      .field("handbrakeInput", &VehicleController::handbrakeInput)
      .field("steerInput", &VehicleController::steerInput)
      .field("driftingNow", &VehicleController::driftingNow);
}

}  // namespace platform
