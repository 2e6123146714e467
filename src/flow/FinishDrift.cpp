#include "flow/FinishDrift.h"

#include "flow/GUIManager.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void finishDrift(platform::VehicleController& car) {
  GUIManager* gui = GUIManager::Instance(car.app());
  if (!gui || !gui->iscompletetest) return;
  car.driftingNow = true;
  car.driftVariablesStep();
  car.handbrakeInput = 1.0f;
  car.steerInput = 5.0f;  // five, not one: the drift is meant to be violent
  car.brakingStep();
  car.brakeInput = 1.0f;
}

}  // namespace game
