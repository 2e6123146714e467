#pragma once
// An application on an empty scene in a temporary directory, with the benchmark's component
// types registered. Benchmarks build their objects in code.

#include "platform/runtime/Application.h"
#include "platform/runtime/Sequence.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace bench {

// Per-frame work: one increment through a pointer, so the call cannot be optimised away.
// A few types with different execution orders, as in a game.
template <int Order>
class FrameWorker : public platform::Component {
 public:
  void onFrame() override { ++*sink; }
  uint64_t* sink = nullptr;
};

class LateWorker : public platform::Component {
 public:
  void afterFrame() override { ++*sink; }
  uint64_t* sink = nullptr;
};

// Has no per-frame handlers: it must not appear in the frame's walks.
class Passive : public platform::Component {
 public:
  void onStart() override { ++started; }
  int started = 0;
};

// Target of delayed calls by name.
class Ticker : public platform::Component {
 public:
  void Tick() { ++*sink; }
  void later(float seconds) { schedule("Tick", seconds); }
  uint64_t* sink = nullptr;
};

// Schedules itself again every time it runs.
class Repeater : public platform::Component {
 public:
  void onStart() override { schedule("Again", delay); }
  void Again() {
    ++*sink;
    schedule("Again", delay);
  }
  uint64_t* sink = nullptr;
  float delay = 0.0f;
};

// A timed sequence that never ends: one wait per frame.
class Looper : public platform::Component {
 public:
  void onStart() override { loop(); }
  uint64_t* sink = nullptr;

 private:
  platform::Sequence loop() {
    for (;;) {
      co_await wait(0.0f);
      ++*sink;
    }
  }
};

// A short timed sequence started again each frame after the last one ended, as a flashing
// light does.
class Blinker : public platform::Component {
 public:
  void onFrame() override {
    if (!running_) blink();
  }
  uint64_t* sink = nullptr;

 private:
  platform::Sequence blink() {
    running_ = true;
    co_await wait(0.05f);
    ++*sink;
    running_ = false;
  }
  bool running_ = false;
};

// Flips the active flag of its targets every frame.
class Toggler : public platform::Component {
 public:
  void onFrame() override {
    for (platform::SceneObject* o : targets) o->setActive(!o->activeSelf());
  }
  std::vector<platform::SceneObject*> targets;
};

// Wall-clock time, for counters in nanoseconds per item (the library's inverted rate counters
// print in seconds).
class Stopwatch {
 public:
  void start() { from_ = std::chrono::steady_clock::now(); }
  void stop() { total_ += std::chrono::steady_clock::now() - from_; }
  double nanoseconds() const { return std::chrono::duration<double, std::nano>(total_).count(); }

 private:
  std::chrono::steady_clock::time_point from_;
  std::chrono::steady_clock::duration total_{};
};

class BenchApp {
 public:
  BenchApp();
  ~BenchApp();
  BenchApp(const BenchApp&) = delete;
  BenchApp& operator=(const BenchApp&) = delete;

  platform::Application& app() { return *app_; }
  platform::Scene& scene() { return app_->scene(); }
  void frames(int count);

  static constexpr double kDelta = 1.0 / 60.0;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<platform::Application> app_;
};

}  // namespace bench
