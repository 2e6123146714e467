// Benchmarks of the scene runtime:
//   FrameCallbacks  cost of the runtime per onFrame callback (2,000 objects, 500 callbacks)
//   TagSearch       Scene::findWithTag from 100 to 100,000 objects
//   DelayedCalls    scheduling and running 100,000 delayed calls by name
//   SteadyFrame     heap allocations in a frame after warm-up (counter allocs_per_frame)
// Run: build/release/bench/runtime_bench [--benchmark_filter=REGEX]
// JEEP_BENCH_ALLOC_TRACE=1 prints the call stack of the first allocation in a measured frame.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
