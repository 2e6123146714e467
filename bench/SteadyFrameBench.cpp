// Heap allocations in frames after warm-up, counted by the replaced operator new
// (AllocCounter.cpp). Components that do not allocate themselves must give a frame that does
// not allocate: per-frame and after-frame walks, delayed calls rescheduled every frame, timed
// sequences waiting every frame and ones started anew as the last one ends, and objects
// switched on and off (measured on their own).

#include "AllocCounter.h"
#include "BenchApp.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using platform::SceneObject;

class SteadyScene {
 public:
  explicit SteadyScene(bool toggles) {
    platform::Scene& scene = bench_.scene();
    for (int i = 0; i < 200; ++i) {
      SceneObject& root = scene.createObject("Root", nullptr);
      SceneObject& child = scene.createObject("Child", &root);
      switch (i % 4) {
        case 0:
          root.add<FrameWorker<-20>>().sink = &sink_;
          break;
        case 1:
          root.add<FrameWorker<0>>().sink = &sink_;
          break;
        case 2:
          root.add<FrameWorker<10>>().sink = &sink_;
          break;
        default:
          root.add<FrameWorker<30>>().sink = &sink_;
          break;
      }
      if (i % 2 == 0) child.add<FrameWorker<0>>().sink = &sink_;
      if (i % 2 == 1) child.add<LateWorker>().sink = &sink_;
      if (i % 5 == 0) child.add<Passive>();
    }
    for (int i = 0; i < 12; ++i) {
      Repeater& r = scene.createObject("Repeater").add<Repeater>();
      r.sink = &sink_;
      r.delay = i < 8 ? 0.0f : 0.1f;
    }
    for (int i = 0; i < 2; ++i) scene.createObject("Looper").add<Looper>().sink = &sink_;
    for (int i = 0; i < 2; ++i) scene.createObject("Blinker").add<Blinker>().sink = &sink_;
    if (toggles) {
      Toggler& toggler = scene.createObject("Toggler").add<Toggler>();
      for (int i = 0; i < 4; ++i) {
        SceneObject& target = scene.createObject("Target");
        target.add<FrameWorker<0>>().sink = &sink_;
        scene.createObject("TargetChild", &target).add<LateWorker>().sink = &sink_;
        toggler.targets.push_back(&target);
      }
    }
    bench_.frames(120);  // warm-up: everything started, every list at its working size
  }

  platform::Application& app() { return bench_.app(); }

 private:
  BenchApp bench_;
  uint64_t sink_ = 0;
};

void SteadyFrame(benchmark::State& state, bool toggles) {
  SteadyScene s(toggles);
  platform::Application& app = s.app();
  uint64_t allocations = 0;
  armAllocationTrace(true);
  for (auto _ : state) {
    const uint64_t before = allocationCount();
    app.frame(BenchApp::kDelta);
    allocations += allocationCount() - before;
  }
  armAllocationTrace(false);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["pending_calls"] = static_cast<double>(app.scheduler().pendingCalls());
}

// Both must report allocs_per_frame = 0.
BENCHMARK_CAPTURE(SteadyFrame, no_activation_changes, false);
// Four objects (with a child each) deactivated or reactivated every frame.
BENCHMARK_CAPTURE(SteadyFrame, with_activation_changes, true);

}  // namespace
}  // namespace bench
