#pragma once
// A boost pick-up sets the HUD's "nos" to 0 for six seconds; for as long, the player's car
// runs its turbo. A control override the game hands to the vehicle controllers.

namespace platform {
class VehicleController;
}

namespace game {

void boostTurbo(platform::VehicleController& car);

}  // namespace game
