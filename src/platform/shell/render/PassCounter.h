#pragma once
// How many times the fragment shader ran for each part of a frame, and how many of its samples
// passed the depth test, where the driver can tell (desktop OpenGL with
// ARB_pipeline_statistics_query; WebGL cannot). Off unless a benchmark
// switches it on: reading the counts waits until the frame is drawn. Draws made outside every
// part, and all draws while it is off, are not counted.

#include "platform/shell/gl/Gl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::shell {

enum class Pass {
  Objects,
  LaidMeshes,
  Ground,
  Surround,
  Sky,
  Shadows,
  Effects,
  Transparent,
  Glows,
  Ui
};
inline constexpr size_t kPassCount = static_cast<size_t>(Pass::Ui) + 1;
const char* passName(Pass pass);

struct PartCount {
  uint64_t runs = 0;    // of the fragment shader
  uint64_t passed = 0;  // samples that passed the depth test
};
using PassCounts = std::array<PartCount, kPassCount>;

class PassCounter {
 public:
  PassCounter() = default;
  ~PassCounter();
  PassCounter(const PassCounter&) = delete;
  PassCounter& operator=(const PassCounter&) = delete;

  // Whether this context's driver counts the fragment shader's runs.
  static bool supported();
  // Switched on only where it is supported; returns whether it is on.
  bool switchOn(bool on);
  bool on() const { return on_; }

  // From here to the next `enter` or `leave`, the runs count for `pass`.
  void enter(Pass pass);
  void leave();
  // The counts of what was drawn since the last collect, once it is drawn (this waits).
  PassCounts collect();

 private:
  struct Counted {
    std::array<GLuint, 2> queries;  // the runs, the samples passed
    Pass pass;
  };
  bool on_ = false;
  bool open_ = false;
  std::vector<std::array<GLuint, 2>> spare_;
  std::vector<Counted> counted_;
};

}  // namespace platform::shell
