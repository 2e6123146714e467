#pragma once
// Dark tyre tracks left on the ground where wheels slide, fading away over some seconds: a
// fixed ring of short strips, the oldest overwritten first, so laying them allocates nothing.

#include <glm/glm.hpp>

#include <array>
#include <cstddef>

namespace platform::shell {

struct SkidStrip {
  glm::vec3 from{0.0f}, to{0.0f};  // on the ground
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float strength = 0.0f;  // darkness at its start, 0..1
  float age = 0.0f;
};

class SkidMarks {
 public:
  static constexpr size_t kCapacity = 640;
  static constexpr float kLifetime = 12.0f;  // seconds until a strip has faded away
  static constexpr float kWidth = 0.26f;     // metres, a tyre's tread

  void add(const SkidStrip& strip);
  void update(float dt);
  void clear() { count_ = 0; }

  size_t size() const { return count_; }
  const SkidStrip& operator[](size_t i) const { return strips_[i]; }
  // Its darkness now: full at first, gone at the end of its life.
  static float darkness(const SkidStrip& s);

 private:
  std::array<SkidStrip, kCapacity> strips_{};
  size_t count_ = 0;
  size_t next_ = 0;  // where the next strip goes once the ring is full
};

}  // namespace platform::shell
