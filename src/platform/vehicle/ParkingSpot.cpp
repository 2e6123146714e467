/*
 * Enabling the spot places the car at it and turns off the enabled components in the car's tree,
 * noting them in switchedOff_; disabling turns those back on or hands the list to another live
 * spot with the same car.
 */
#include "platform/vehicle/ParkingSpot.h"

#include "platform/scene/Scene.h"
#include "platform/vehicle/SpawnPoint.h"

namespace platform {

void ParkingSpot::describe(Registry& r) {
  r.add<ParkingSpot>("ParkingSpot").field("car", &ParkingSpot::car);
}

void ParkingSpot::onEnable() {
  SceneObject* target = car.get();
  if (!target) return;
  placeCarAt(*target, object());
  switchOff(*target);
}

void ParkingSpot::switchOff(SceneObject& part) {
  // By index: a component that hears onDisable may still add to the lists.
  for (size_t i = 0; i < part.components().size(); ++i) {
    Component* c = part.components()[i].get();
    // Components already off are not noted, so they stay off when the car is released.
    if (c == this || !c->enabled()) continue;
    c->setEnabled(false);
    switchedOff_.emplace_back(c);
  }
  for (size_t i = 0; i < part.children().size(); ++i) switchOff(*part.children()[i]);
}

void ParkingSpot::onDisable() {
  SceneObject* target = car.get();
  if (ParkingSpot* other = target ? otherHolder(*target) : nullptr) {
    // A spot enabled second finds the components already off and notes none of them, so without
    // this merge nothing would turn them on again.
    other->switchedOff_.insert(other->switchedOff_.end(), switchedOff_.begin(), switchedOff_.end());
    placeCarAt(*target, other->object());
  } else {
    for (const CompRef<Component>& part : switchedOff_)
      if (Component* c = part.get()) c->setEnabled(true);
  }
  switchedOff_.clear();
}

ParkingSpot* ParkingSpot::otherHolder(const SceneObject& target) const {
  for (SceneObject* o : scene().objects())
    for (const auto& c : o->components())
      if (c.get() != this && &c->type() == &type() && c->live())
        if (auto* spot = static_cast<ParkingSpot*>(c.get()); spot->car.get() == &target)
          return spot;
  return nullptr;
}

}  // namespace platform
