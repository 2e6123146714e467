/*
 * Adds or switches the autopilot on a tagged car, and on each drive call hands the active route
 * and cruise speed to the follower, which steers the car.
 */
#include "platform/vehicle/Autopilot.h"

#include "platform/runtime/Application.h"
#include "platform/vehicle/VehicleController.h"

namespace platform {

void Autopilot::describe(Registry& r) {
  r.add<Autopilot>("Autopilot")
      .field("cruiseSpeed", &Autopilot::cruiseSpeed)
      .property<float>("progress", [](const Autopilot& a) { return a.progress(); });
}

bool Autopilot::engage(Scene& scene, bool on, std::string_view tag) {
  SceneObject* car = scene.findWithTag(tag);
  if (!car) return false;
  Autopilot* pilot = car->get<Autopilot>();
  // Releasing a car that has no autopilot succeeds without adding one.
  if (!pilot && !on) return true;
  if (!pilot) pilot = &car->add<Autopilot>();
  pilot->setEnabled(on);
  return true;
}

void Autopilot::drive(VehicleController& car) {
  DrivingStyle style;
  // Read on every call, so a changed speed takes effect at the next one.
  style.cruiseSpeed = cruiseSpeed;
  follower_.drive(car, WaypointRoute::active(scene()), style, frameTime());
}

}  // namespace platform
