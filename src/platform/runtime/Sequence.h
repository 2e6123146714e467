#pragma once
// Timed sequences as C++20 coroutines. Starting one runs it to its first wait:
//
//   Sequence Lamp::blink() { co_await wait(0.2f); number = 2; }
//
// The scheduler owns a waiting sequence; it is dropped (its frame destroyed) when its owner is
// removed or deactivated, or when the scene is unloaded.

#include <cstddef>
#include <exception>
#include "platform/runtime/Coroutine.h"

namespace platform {

class Component;
class Scheduler;

class Sequence {
 public:
  struct promise_type {
    // A component's own sequence (a member function without parameters: the component comes
    // first) takes its frame from its application's, which keeps frames for reuse; any other
    // sequence from the heap. Defined out of line, where GCC 12 does not mistake the pair
    // for a mismatched one.
    static void* operator new(std::size_t size, Component& owner);
    static void* operator new(std::size_t size);
    static void operator delete(void* frame) noexcept;

    Sequence get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
};

struct WaitSeconds {
  Scheduler* scheduler;
  Component* owner;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
