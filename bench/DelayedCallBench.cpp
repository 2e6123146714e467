// 100,000 delayed calls by operation name, with delays spread over two seconds of game time,
// on 100 components: scheduling them, and scheduling plus running frames until all have run.

#include "BenchApp.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {
namespace {

constexpr int kCalls = 100'000;
constexpr int kTickers = 100;

// All tickers add to one shared sink, so its growth is the number of delayed calls that ran. The
// delays are computed once, which keeps the generator out of the timed loops and gives each
// iteration the same load.
class CallScene {
 public:
  CallScene() {
    platform::Scene& scene = bench_.scene();
    for (int i = 0; i < kTickers; ++i) {
      Ticker& t = scene.createObject("Ticker").add<Ticker>();
      t.sink = &sink_;
      tickers_.push_back(&t);
    }
    uint32_t state = 12345;  // fixed pseudo-random delays in [0, 2) s
    for (int i = 0; i < kCalls; ++i) {
      state = state * 1664525u + 1013904223u;
      // The top 24 bits fit a float exactly, and dividing by 2^24 keeps the fraction below 1. A
      // shifted value of 8388608 gives 0.5, so a delay of 1 s.
      delays_.push_back(static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f);
    }
    bench_.frames(1);
  }

  void scheduleAll() {
    // Calls are dealt round robin: 0, 100, 200 and so on go to ticker 0, which makes 1,000 for
    // each ticker.
    for (int i = 0; i < kCalls; ++i)
      tickers_[static_cast<size_t>(i % kTickers)]->later(delays_[static_cast<size_t>(i)]);
  }
  // Returns the number of frames it took to drain the queue, or 0 if nothing was pending.
  int runUntilDone() {
    int frames = 0;
    platform::Application& app = bench_.app();
    while (app.scheduler().pendingCalls() > 0) {
      app.frame(BenchApp::kDelta);
      ++frames;
    }
    return frames;
  }
  platform::Scheduler& scheduler() { return bench_.app().scheduler(); }
  uint64_t sink() const { return sink_; }

 private:
  BenchApp bench_;
  uint64_t sink_ = 0;
  std::vector<Ticker*> tickers_;
  std::vector<float> delays_;
};

// The watch holds the sum over all iterations, so 50 ms over 5 iterations is 50,000,000 / 500,000
// = 100 ns a call.
void perCall(benchmark::State& state, const Stopwatch& watch) {
  state.counters["calls"] = kCalls;
  state.counters["ns_per_call"] =
      watch.nanoseconds() / (static_cast<double>(kCalls) * static_cast<double>(state.iterations()));
}

void DelayedCallsScheduleAndRun(benchmark::State& state) {
  CallScene s;
  s.scheduleAll();  // warm-up: the queue reaches its full capacity once
  s.runUntilDone();
  // Read after the warm-up, so the check below covers the timed iterations alone: three of them
  // must add 300,000.
  const uint64_t before = s.sink();
  int frames = 0;
  Stopwatch watch;
  watch.start();
  for (auto _ : state) {
    s.scheduleAll();
    frames = s.runUntilDone();
  }
  watch.stop();
  if (s.sink() - before != static_cast<uint64_t>(kCalls) * state.iterations())
    state.SkipWithError("not every call ran exactly once");
  perCall(state, watch);
  state.counters["frames"] = frames;
}

void DelayedCallsScheduleOnly(benchmark::State& state) {
  CallScene s;
  s.scheduleAll();
  s.scheduler().clear();
  Stopwatch watch;
  for (auto _ : state) {
    // The watch covers scheduling only, and the library's timer is paused for the clear, so
    // emptying the queue counts in neither figure.
    watch.start();
    s.scheduleAll();
    watch.stop();
    state.PauseTiming();
    s.scheduler().clear();
    state.ResumeTiming();
  }
  perCall(state, watch);
}

BENCHMARK(DelayedCallsScheduleAndRun)->Unit(benchmark::kMillisecond);
BENCHMARK(DelayedCallsScheduleOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
