// The runtime's cost per onFrame callback: a whole frame divided by the callbacks it made, in a
// scene of 2,000 objects (some nested) with 500 per-frame components and 300 without per-frame
// handlers. The variants with 250 live components show what the other 250 cost when inactive.

#include "BenchApp.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

using platform::SceneObject;

enum class Layout {
  AllLive,            // 500 per-frame components, all live
  InactiveClustered,  // the last 250 in scene order deactivated after they started
  InactiveScattered,  // 250 picked at random deactivated after they started
  NeverActive,        // the last 250 on objects inactive from the start (never created)
  Absent,             // the last 250 never added: the baseline for the three above
};

constexpr int kGroups = 200;  // of 10 objects each: 2,000 objects
constexpr int kWorkers = 500;

class CallbackScene {
 public:
  explicit CallbackScene(Layout layout) {
    platform::Scene& scene = bench_.scene();
    std::vector<SceneObject*> toDeactivate;
    int worker = 0;
    int passives = 0;
    const auto workerSlot = [&](SceneObject& o) {
      const int index = worker++;
      if (index >= kWorkers) return;
      const bool scattered = ((static_cast<uint32_t>(index) * 2654435761u) >> 13) % 2 == 1;
      const bool second = layout == Layout::InactiveScattered ? scattered : index >= kWorkers / 2;
      if (second && layout == Layout::Absent) return;
      if (second && layout == Layout::NeverActive) {
        o.setActive(false);  // so its component is never created, never walked
      } else {
        ++inWalk_;  // created: in the per-frame walk from now on, live or not
      }
      switch (index % 4) {
        case 0:
          o.add<FrameWorker<-20>>().sink = &sink_;
          break;
        case 1:
          o.add<FrameWorker<0>>().sink = &sink_;
          break;
        case 2:
          o.add<FrameWorker<10>>().sink = &sink_;
          break;
        default:
          o.add<FrameWorker<30>>().sink = &sink_;
          break;
      }
      if (second && (layout == Layout::InactiveClustered || layout == Layout::InactiveScattered))
        toDeactivate.push_back(&o);
    };
    const auto passiveSlot = [&](SceneObject& o) {
      o.add<Passive>();
      ++passives;
    };
    for (int g = 0; g < kGroups; ++g) {
      // root ─ body ─ {part, part}; root ─ arm ─ hand; prop; marker ─ {leaf, leaf}
      SceneObject& root = scene.createObject("Group", nullptr);
      root.setTag("Group");
      SceneObject& body = scene.createObject("Body", &root);
      workerSlot(scene.createObject("PartA", &body));
      passiveSlot(scene.createObject("PartB", &body));
      SceneObject& arm = scene.createObject("Arm", &root);
      workerSlot(scene.createObject("Hand", &arm));
      SceneObject& prop = scene.createObject("Prop", nullptr);
      if (g % 3 == 0) prop.setTag("Prop");
      SceneObject& marker = scene.createObject("Marker", nullptr);
      SceneObject& leafA = scene.createObject("LeafA", &marker);
      SceneObject& leafB = scene.createObject("LeafB", &marker);
      if (g % 2 == 0) {
        workerSlot(leafA);
        passiveSlot(leafB);
      }
    }
    bench_.frames(2);  // everything starts
    for (SceneObject* o : toDeactivate) o->setActive(false);
    bench_.frames(2);
    const uint64_t before = sink_;
    bench_.frames(1);
    callbacksPerFrame_ = sink_ - before;
    passives_ = passives;
  }

  platform::Application& app() { return bench_.app(); }
  uint64_t callbacksPerFrame() const { return callbacksPerFrame_; }
  int passives() const { return passives_; }
  uint64_t sink() const { return sink_; }
  int inWalk() const { return inWalk_; }

 private:
  BenchApp bench_;
  uint64_t sink_ = 0;
  uint64_t callbacksPerFrame_ = 0;
  int passives_ = 0;
  int inWalk_ = 0;
};

void FrameCallbacks(benchmark::State& state, Layout layout) {
  CallbackScene s(layout);
  const auto perFrame = static_cast<double>(s.callbacksPerFrame());
  if (perFrame == 0) {
    state.SkipWithError("no callbacks ran");
    return;
  }
  const uint64_t sinkBefore = s.sink();
  platform::Application& app = s.app();
  Stopwatch watch;
  watch.start();
  for (auto _ : state) app.frame(BenchApp::kDelta);
  watch.stop();
  if (s.sink() - sinkBefore != static_cast<uint64_t>(perFrame) * state.iterations())
    state.SkipWithError("callbacks per frame changed");
  state.counters["objects"] = kGroups * 10;
  state.counters["passive"] = s.passives();
  state.counters["callbacks"] = perFrame;
  state.counters["in_walk"] = static_cast<double>(s.inWalk());
  // The whole frame's time charged to its callbacks.
  state.counters["ns_per_callback"] =
      watch.nanoseconds() / (perFrame * static_cast<double>(state.iterations()));
  // The same charged to every component in the walk, live or not.
  state.counters["ns_per_entry"] =
      watch.nanoseconds() / (s.inWalk() * static_cast<double>(state.iterations()));
}

BENCHMARK_CAPTURE(FrameCallbacks, all_500_live, Layout::AllLive);
BENCHMARK_CAPTURE(FrameCallbacks, 250_live_250_inactive_clustered, Layout::InactiveClustered);
BENCHMARK_CAPTURE(FrameCallbacks, 250_live_250_inactive_scattered, Layout::InactiveScattered);
BENCHMARK_CAPTURE(FrameCallbacks, 250_live_250_never_active, Layout::NeverActive);
BENCHMARK_CAPTURE(FrameCallbacks, 250_live_only, Layout::Absent);

}  // namespace
}  // namespace bench
