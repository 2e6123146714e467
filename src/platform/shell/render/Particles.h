#pragma once
// A fixed pool of short-lived particles (dust, spray, sparks): spawning, moving and ageing
// them allocates nothing. When the pool is full, a new particle takes the place of the oldest.

#include <glm/glm.hpp>

#include <array>
#include <cstddef>

namespace platform::shell {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};  // m/s
  glm::vec4 colour{1.0f};    // alpha at birth; it fades out over the particle's life
  float size = 0.3f;         // metres across at birth
  float growth = 0.0f;       // metres a second
  float gravity = 0.0f;      // share of gravity: 1 falls, below 0 drifts upwards
  float drag = 0.0f;         // share of speed lost a second
  float life = 1.0f;         // seconds
  float age = 0.0f;
};

class ParticlePool {
 public:
  static constexpr size_t kCapacity = 320;

  void spawn(const Particle& p);
  // Moves and ages every particle by `dt` seconds; those past their life go.
  void update(float dt);
  void clear() { count_ = 0; }

  size_t size() const { return count_; }
  const Particle& operator[](size_t i) const { return particles_[i]; }
  // How much of a particle is left to see: 1 at birth, 0 at the end of its life.
  static float fade(const Particle& p);

 private:
  std::array<Particle, kCapacity> particles_{};
  size_t count_ = 0;
  size_t oldest_ = 0;  // the one replaced when the pool is full
};

}  // namespace platform::shell
