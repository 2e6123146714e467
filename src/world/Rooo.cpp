/*
 * Turns its object a little each frame, in proportion to the frame time.
 */
#include "world/Rooo.h"

namespace game {

namespace {
constexpr float kDegreesPerSecond = 20.0f;
}  // namespace

void Rooo::describe(platform::Registry& r, int order) {
  r.add<Rooo>("Rooo", order);
}

void Rooo::onFrame() {
  // Scaling by the frame time keeps the speed independent of the frame rate: 0.05 s gives 1
  // degree.
  object().rotateEuler({0.0f, kDegreesPerSecond * frameTime(), 0.0f});
}

}  // namespace game
