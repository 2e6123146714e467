/*
 * Recomputes the player car's turbo flag on each call from the integer "nos" of the race flow's
 * boost display. A missing flow, display or parameter switches the turbo off.
 */
#include "cars/BoostTurbo.h"

#include "platform/animation/Animator.h"
#include "platform/vehicle/VehicleController.h"
#include "track/RaceFlow.h"

namespace game {

namespace {
constexpr const char* kBoostParameter = "nos";
constexpr int32_t kBoosting = 0;
}  // namespace

void boostTurbo(platform::VehicleController& car) {
  if (car.object().tag() != "Player") return;
  RaceFlow* flow = RaceFlow::of(car.app());
  const platform::Animator* hud = flow ? flow->boostDisplay() : nullptr;
  car.turbo =
      hud && hud->hasParameter(kBoostParameter) && hud->getInteger(kBoostParameter) == kBoosting;
}

}  // namespace game
