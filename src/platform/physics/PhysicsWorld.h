#pragma once
// The physics of one scene. Steps in fixed slices of game time, so nothing moves at time
// scale 0 and the same inputs give the same motion.

namespace platform {

class Scene;

class PhysicsWorld {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;
  static constexpr int kMaxStepsPerFrame = 8;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances by the frame's game time in fixed steps and reports trigger contacts.
  void advance(float frameTime);
  int stepsTaken() const { return steps_; }

 private:
  Scene& scene_;
  float accumulator_ = 0.0f;
  int steps_ = 0;
};

}  // namespace platform
