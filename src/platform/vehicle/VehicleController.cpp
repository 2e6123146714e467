#include "platform/vehicle/VehicleController.h"

#include "platform/runtime/Application.h"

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

void VehicleController::onFrame() {
  if (!acceptsControl()) return;
  inputStep();
  gearboxStep();
  clutchStep();
  driftStep();
  turboStep();
  for (ControlOverride apply : app().controlOverrides()) apply(*this);
  soundStep();
  damageStep();
}

void VehicleController::inputStep() {}
void VehicleController::gearboxStep() {}
void VehicleController::clutchStep() {}
void VehicleController::driftStep() {}
void VehicleController::turboStep() {}
void VehicleController::driftVariablesStep() {}
void VehicleController::brakingStep() {}
void VehicleController::soundStep() {}
void VehicleController::damageStep() {}

}  // namespace platform
