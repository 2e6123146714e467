/*
 * Carries the garage's choice over to this object each frame: the jeep number, held within 1 to 5,
 * becomes the vehicle's profile and picks the body colour.
 */
#include "flow/JeepChoice.h"

#include "flow/GUIManager.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>

namespace game {

void JeepChoice::describe(platform::Registry& r, int order) {
  r.add<JeepChoice>("JeepChoice", order)
      .field("body", &JeepChoice::body)
      .field("colours", &JeepChoice::colours);
}

void JeepChoice::onFrame() {
  GUIManager* gui = GUIManager::Instance(app());
  if (!gui) return;
  const int32_t jeep = std::clamp(gui->JeepButtonCounter, 1, 5);
  if (auto* car = object().get<platform::VehicleController>()) car->profile = jeep;
  // Jeep 3 takes colours[2]; a list too short for the number leaves the colour alone.
  if (auto* renderer = body.get())
    if (static_cast<size_t>(jeep) <= colours.size())
      renderer->color = colours[static_cast<size_t>(jeep - 1)];
}

}  // namespace game
