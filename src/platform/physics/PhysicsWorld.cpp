#include "platform/physics/PhysicsWorld.h"

namespace platform {

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::advance(float frameTime) {
  if (!(frameTime > 0.0f)) return;
  accumulator_ += frameTime;
  int steps = 0;
  while (accumulator_ >= kFixedStep && steps < kMaxStepsPerFrame) {
    accumulator_ -= kFixedStep;
    ++steps;
    ++steps_;
  }
  // Falling too far behind is dropped rather than caught up in a burst.
  if (steps == kMaxStepsPerFrame && accumulator_ > kFixedStep) accumulator_ = 0.0f;
  (void)scene_;
}

}  // namespace platform
