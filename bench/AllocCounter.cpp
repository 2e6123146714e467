/*
 * Replaces the global operator new and delete, so that each allocation made through new is counted
 * before malloc or aligned_alloc serves it. The new forms all pass through two helpers, which
 * raise one shared counter and may print a single stack trace; the delete forms all end in free. A
 * caller reads the counter before and after a measured stretch and arms the trace around it.
 */
#include "AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace bench {

namespace {

std::atomic<uint64_t> gAllocations{0};
std::atomic<bool> gArmed{false};
std::atomic<bool> gTraced{false};
// Set on the thread that is printing, so an allocation made during its own backtrace leaves
// traceOnce at once.
thread_local bool tInTrace = false;

bool traceWanted() {
  // The environment is read on the first call only. Unset, empty or starting with '0' means off,
  // so "01" is off and "yes" is on.
  static const bool wanted = [] {
    const char* v = std::getenv("JEEP_BENCH_ALLOC_TRACE");
    return v && *v && *v != '0';
  }();
  return wanted;
}

void traceOnce() {
  if (tInTrace || !gArmed.load(std::memory_order_relaxed)) return;
  // The exchange lets exactly one thread through. The flag is never reset, so arming again later
  // prints no second trace.
  if (gTraced.exchange(true)) return;
  tInTrace = true;
  static constexpr char kHead[] = "allocation in a measured frame:\n";
  [[maybe_unused]] auto n = write(STDERR_FILENO, kHead, sizeof kHead - 1);
  void* frames[48];
  const int depth = backtrace(frames, 48);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);  // writes without allocating
  tInTrace = false;
}

void* allocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  traceOnce();
  // malloc(0) may return null, which the throwing forms would report as bad_alloc, so an empty
  // request takes one byte.
  return std::malloc(size ? size : 1);
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  traceOnce();
  const auto a = static_cast<std::size_t>(align);
  // Size 20 with alignment 16 gives 35 / 16 * 16 = 32. Size 0 rounds to 0, and the next line then
  // asks for one full alignment unit.
  const std::size_t rounded = (size + a - 1) / a * a;  // aligned_alloc wants a multiple
  return std::aligned_alloc(a, rounded ? rounded : a);
}

}  // namespace

uint64_t allocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}

void armAllocationTrace(bool armed) {
  if (armed && traceWanted()) {
    // The first backtrace loads the unwinder, which allocates; do it before arming.
    void* frame[1];
    backtrace(frame, 1);
    gArmed.store(true);
  } else {
    gArmed.store(false);
  }
}

}  // namespace bench

void* operator new(std::size_t size) {
  if (void* p = bench::allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = bench::allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return bench::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return bench::allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  if (void* p = bench::allocateAligned(size, align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  if (void* p = bench::allocateAligned(size, align)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return bench::allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return bench::allocateAligned(size, align);
}

void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
// Memory from aligned_alloc is released by plain free, so the alignment isn't needed here.
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
