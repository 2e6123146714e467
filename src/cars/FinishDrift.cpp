#include "cars/FinishDrift.h"

#include "platform/vehicle/VehicleController.h"
#include "track/RaceFlow.h"

namespace game {

void finishDrift(platform::VehicleController& car) {
  RaceFlow* flow = RaceFlow::of(car.app());
  if (!flow || !flow->finishingLevel()) return;
  car.driftingNow = true;
  car.driftVariablesStep();
  car.handbrakeInput = 1.0f;
  car.steerInput = 5.0f;  // five, not one: the drift is meant to be violent
  car.brakingStep();
  car.brakeInput = 1.0f;
}

}  // namespace game
