#pragma once
// While a level is being completed, every car that accepts control is thrown into a braking
// drift: a control override the game hands to the platform's vehicle controllers.

namespace platform {
class VehicleController;
}

namespace game {

void finishDrift(platform::VehicleController& car);

}  // namespace game
