#include "world/Roowh.h"

namespace game {

namespace {
// Per frame, not per second: the wheel turns faster at a higher frame rate and also while the
// game is frozen.
constexpr float kDegreesPerFrame = 20.0f;
}  // namespace

void Roowh::describe(platform::Registry& r, int order) {
  r.add<Roowh>("Roowh", order);
}

void Roowh::onFrame() {
  object().rotateEuler({kDegreesPerFrame, 0.0f, 0.0f});
}

}  // namespace game
