#pragma once
// A headless run of one real level of the game scene, as the player meets it: launched from
// the level panel, the race set up, the opponents out, the player's car on the autopilot.
// Extra route-following cars can join it. The frames after the set-up are timed.

#include "platform/runtime/Application.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace bench {

// Wall-clock time, and the processor time of the thread: on a shared machine the core also
// runs other work, which only the wall clock counts. On a quiet core the two agree.
struct LevelTiming {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  int frames = 0;
  uint64_t allocations = 0;

  double realTimeRatio() const { return wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0; }
  double cpuRealTimeRatio() const { return cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0; }
  double microsecondsPerFrame() const { return frames ? 1e6 * wallSeconds / frames : 0.0; }
  double cpuMicrosecondsPerFrame() const { return frames ? 1e6 * cpuSeconds / frames : 0.0; }
  double allocationsPerFrame() const {
    return frames ? static_cast<double>(allocations) / frames : 0.0;
  }
};

class LevelRun {
 public:
  // Launches `level` (1..15) and waits until the opponents are out; throws when it cannot.
  LevelRun(int level, bool physics);
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  // Computer-driven jeeps on the level's route, in two lanes ahead of the start.
  void addRouteCars(int count);
  // Frames of 1/60 s; `allocations` counts operator new calls while they run.
  LevelTiming run(int frames, uint64_t (*allocations)() = nullptr);

  platform::Application& app() { return *app_; }

 private:
  void framesUntil(bool (*reached)(platform::Application&), double limitSeconds);

  std::filesystem::path data_;
  std::unique_ptr<platform::Application> app_;
};

}  // namespace bench
