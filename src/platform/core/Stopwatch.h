#pragma once
// Wall-clock seconds between laps: how the platform and the shell time the parts of a frame
// for the benchmarks (two clock reads a part, nothing kept).

#include <chrono>

namespace platform {

class Stopwatch {
 public:
  // Seconds since the start or the last lap, and a new lap begins.
  double lap() {
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - start_).count();
    start_ = now;
    return seconds;
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

}  // namespace platform
