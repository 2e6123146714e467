#include "track/Hazard.h"

namespace game {

void Hazard::describe(platform::Registry& r, int order) {
  r.add<Hazard>("Hazard", order).field("kind", &Hazard::kind);
}

LossCause Hazard::cause() const {
  if (kind == "water") return LossCause::Water;
  if (kind == "rocks") return LossCause::Rocks;
  if (kind == "fall") return LossCause::Fall;
  return LossCause::OtherHazard;
}

// The collider touched may be a part of the hazard: its kind is on the hazard's own object.
LossCause Hazard::causeOf(const platform::SceneObject& hazard) {
  for (const platform::SceneObject* o = &hazard; o; o = o->parent())
    if (const Hazard* h = o->get<Hazard>()) return h->cause();
  return LossCause::OtherHazard;
}

}  // namespace game
