/*
 * Keeps the live particles packed in the first count_ slots of a fixed array, so that update walks
 * only those and removal is a move from the end.
 */
#include "platform/shell/render/Particles.h"

#include <algorithm>

namespace platform::shell {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

void ParticlePool::spawn(const Particle& p) {
  // Also turns away NaN, and keeps fade from dividing by zero.
  if (!(p.life > 0.0f)) return;
  if (count_ < kCapacity) {
    particles_[count_++] = p;
    return;
  }
  particles_[oldest_] = p;
  oldest_ = (oldest_ + 1) % kCapacity;
}

void ParticlePool::update(float dt) {
  if (!(dt > 0.0f)) return;
  for (size_t i = 0; i < count_;) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) {
      // The last one fills the gap; order does not matter to a soft, blended puff.
      p = particles_[--count_];
      if (oldest_ >= count_) oldest_ = 0;
      // The particle moved in has not been aged yet, so this slot is visited again.
      continue;
    }
    p.velocity.y -= p.gravity * kGravity * dt;
    // A long step with strong drag stops the particle instead of reversing it.
    p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
    p.position += p.velocity * dt;
    p.size += p.growth * dt;
    ++i;
  }
}

float ParticlePool::fade(const Particle& p) {
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  return 1.0f - t * t;
}

}  // namespace platform::shell
