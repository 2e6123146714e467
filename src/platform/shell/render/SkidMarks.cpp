#include "platform/shell/render/SkidMarks.h"

#include <algorithm>
#include <cmath>

namespace platform::shell {

void SkidMarks::add(const SkidStrip& strip) {
  if (count_ < kCapacity) {
    strips_[count_++] = strip;
    return;
  }
  strips_[next_] = strip;
  next_ = (next_ + 1) % kCapacity;
}

void SkidMarks::update(float dt) {
  if (!(dt > 0.0f)) return;
  // Faded strips stay until the ring comes round to them; they are not drawn.
  for (size_t i = 0; i < count_; ++i) strips_[i].age += dt;
}

float SkidMarks::darkness(const SkidStrip& s) {
  const float left = 1.0f - std::clamp(s.age / kLifetime, 0.0f, 1.0f);
  return s.strength * std::sqrt(left);
}

}  // namespace platform::shell
