/*
 * Derives the turbo flag of the player's car from the HUD animator's "nos" integer, where 0 means
 * boosting; other cars are left untouched.
 */
#include "track/BoostTurbo.h"

#include "flow/GUIManager.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
constexpr const char* kBoostParameter = "nos";
constexpr int32_t kBoosting = 0;
}  // namespace

void boostTurbo(platform::VehicleController& car) {
  if (car.object().tag() != "Player") return;
  GUIManager* gui = GUIManager::Instance(car.app());
  const platform::Animator* hud = gui ? gui->anim.get() : nullptr;
  // Assigned on every call for the player, so a missing manager, animator or parameter also
  // switches turbo off.
  car.turbo =
      hud && hud->hasParameter(kBoostParameter) && hud->getInteger(kBoostParameter) == kBoosting;
}

}  // namespace game
