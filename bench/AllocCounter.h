#pragma once
// Counts every global operator new of the benchmark program (the replacements live in
// AllocCounter.cpp). Set JEEP_BENCH_ALLOC_TRACE=1 to print the call stack of the first
// allocation made while tracing is armed.

#include <cstdint>

namespace bench {

uint64_t allocationCount();
// While armed, the first allocation prints its call stack to standard error (once).
void armAllocationTrace(bool armed);

}  // namespace bench
