/*
 * Applies the race flow's selected jeep to the car each frame, so a changed selection needs no
 * notification.
 */
#include "cars/JeepChoice.h"

#include "platform/vehicle/VehicleController.h"
#include "track/RaceFlow.h"

#include <algorithm>

namespace game {

void JeepChoice::describe(platform::Registry& r, int order) {
  r.add<JeepChoice>("JeepChoice", order)
      .field("body", &JeepChoice::body)
      .field("colours", &JeepChoice::colours);
}

void JeepChoice::onFrame() {
  RaceFlow* flow = RaceFlow::of(app());
  if (!flow) return;
  // Clamped to 1..5, so a selection of 0 gives jeep 1 and colour entry 0, and the index below
  // cannot go negative.
  const int32_t jeep = std::clamp(flow->selectedJeep(), 1, 5);
  if (auto* car = object().get<platform::VehicleController>()) car->profile = jeep;
  if (auto* renderer = body.get())
    if (static_cast<size_t>(jeep) <= colours.size())
      renderer->color = colours[static_cast<size_t>(jeep - 1)];
}

}  // namespace game
