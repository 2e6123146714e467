#pragma once
// A small seeded generator (splitmix64). The standard distributions differ between library
// versions; this one gives the same courses everywhere.

#include <cstdint>

namespace scenegen {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24); }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  bool chance(float p) { return uniform() < p; }
  float sign() { return chance(0.5f) ? 1.0f : -1.0f; }

 private:
  uint64_t state_;
};

}  // namespace scenegen
