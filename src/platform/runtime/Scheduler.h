#pragma once
// Delayed calls by operation name and waiting timed sequences, both on game time.
// Only what was scheduled before the current frame began can run in it, so a delay of 0
// runs on the next frame; due items run in order of due time, then of scheduling.

#include "platform/runtime/Clock.h"
#include "platform/runtime/SequenceFrames.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <vector>
#include "platform/runtime/Coroutine.h"

namespace platform {

class Component;
struct OpInfo;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void schedule(Component& component, const OpInfo& op, float seconds);
  void runDueCalls();

  // False when the owner's object is removed or inactive: the caller drops the sequence.
  bool suspend(std::coroutine_handle<> handle, Component& owner, float seconds);
  void runDueSequences();
  void dropSequencesOf(Component& owner);

  // Everything pending is dropped (the scene that owned it is gone).
  void clear();
  size_t pendingCalls() const { return calls_.size(); }
  size_t pendingSequences() const { return sequences_.size(); }
  void reserve(size_t calls) { calls_.reserve(calls); }
  SequenceFrames& sequenceFrames() { return frames_; }

 private:
  struct Call {
    double due;
    uint64_t order;
    uint64_t frame;
    ObjectRef owner;
    Component* component;
    void (*invoke)(Component&);
  };
  struct Waiting {
    double due;
    uint64_t order;
    uint64_t frame;
    ObjectRef owner;
    Component* component;
    std::coroutine_handle<> handle;
  };
  // A function object, so that the heap operations inline it.
  struct Later {
    bool operator()(const Call& a, const Call& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };
  double dueAt(float seconds) const;
  void release(Waiting& w);

  const Clock& clock_;
  SequenceFrames frames_;  // first, so that it outlives every sequence kept below
  uint64_t nextOrder_ = 0;
  std::vector<Call> calls_;  // a min-heap by (due, order)
  std::vector<Waiting> sequences_;
  std::vector<Waiting> resuming_;  // scratch for the sequences of the current step
};

}  // namespace platform
