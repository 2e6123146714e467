#pragma once
// Timed sequences as C++20 coroutines. Starting one runs it to its first wait:
//
//   Sequence Lamp::blink() { co_await wait(0.2f); number = 2; }
//
// The scheduler owns a waiting sequence; it is dropped (its frame destroyed) when its owner is
// removed or deactivated, or when the scene is unloaded.

#include <exception>
#include "platform/runtime/Coroutine.h"

namespace platform {

class Component;
class Scheduler;

class Sequence {
 public:
  struct promise_type {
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
