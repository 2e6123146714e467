// The preferences store with many keys: one save (write, flush, read back, check the file it
// replaces, rename) and one load, per key. Flat per-key times mean linear in the file's size.
//   build/release/bench/prefs_bench

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps two processes apart. Whatever is at the path is removed both
// before and after use, so no benchmark starts from an older file.
class Scratch {
 public:
  Scratch() : dir_(fs::temp_directory_path() / ("jeep-prefs-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
  }
  ~Scratch() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

void fill(platform::PrefsStore& store, int64_t keys) {
  for (int64_t k = 0; k < keys; ++k) store.setInt("key number " + std::to_string(k), 1000);
}

void setCounters(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // Keys times iterations over time, inverted, gives time per key: a save of 1000 keys in 2 ms
  // counts as 2 microseconds a key.
  state.counters["ns_per_key"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Save(benchmark::State& state) {
  Scratch scratch;
  platform::Log log(false);
  platform::PrefsStore store(scratch.dir(), log);
  fill(store, state.range(0));
  store.save();
  int32_t n = 0;
  for (auto _ : state) {
    // A new value each pass makes the store differ from what was last saved, while the number of
    // keys stays the same.
    store.setInt("key number 0", ++n);
    if (!store.save()) state.SkipWithError("the save failed");
  }
  setCounters(state);
}
BENCHMARK(BM_Save)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
  Scratch scratch;
  platform::Log log(false);
  {
    // This store is gone before the timing starts, so the timed ones must get their values from
    // disk.
    platform::PrefsStore store(scratch.dir(), log);
    fill(store, state.range(0));
    store.save();
  }
  for (auto _ : state) {
    platform::PrefsStore store(scratch.dir(), log);
    benchmark::DoNotOptimize(store.values().size());
  }
  setCounters(state);
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
