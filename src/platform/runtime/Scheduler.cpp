#include "platform/runtime/Scheduler.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Sequence.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <cmath>

namespace platform {

void WaitSeconds::await_suspend(std::coroutine_handle<> handle) const {
  // Destroying the frame ends this awaiter too: nothing may follow it here.
  if (!scheduler->suspend(handle, *owner, seconds)) handle.destroy();
}

Scheduler::~Scheduler() {
  clear();
}

// At game time 10.0 a delay of 0.5 gives 10.5, while -1, NaN and infinity all give 10.0.
double Scheduler::dueAt(float seconds) const {
  // A negative or invalid delay counts as 0: the call runs on the next frame.
  const double delay =
      std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
  return clock_.gameTime + delay;
}

void Scheduler::schedule(Component& component, const OpInfo& op, float seconds) {
  calls_.push_back({dueAt(seconds), nextOrder_++, clock_.frame, ObjectRef(&component.object()),
                    &component, op.invoke});
  std::push_heap(calls_.begin(), calls_.end(), Later{});
}

void Scheduler::runDueCalls() {
  while (!calls_.empty()) {
    // Stopping here passes over no older due call: one made in this frame is due now at the
    // earliest and has a higher order number, so it sorts behind them.
    const Call& top = calls_.front();
    // What was scheduled in this frame waits, whatever its due time.
    if (top.due > clock_.gameTime || top.frame >= clock_.frame) break;
    std::pop_heap(calls_.begin(), calls_.end(), Later{});
    // Copied and popped before the invoke, since the operation may schedule another call and
    // reallocate the heap.
    const Call call = calls_.back();
    calls_.pop_back();
    if (call.owner.present()) call.invoke(*call.component);
  }
}

bool Scheduler::suspend(std::coroutine_handle<> handle, Component& owner, float seconds) {
  // A sequence that switched off or removed its own object waits for nothing: it is dropped
  // now, while the object is still in memory for its locals' destructors.
  const SceneObject& object = owner.object();
  if (object.removed() || !object.activeInHierarchy()) return false;
  ++owner.pendingSequences_;
  sequences_.push_back(
      {dueAt(seconds), nextOrder_++, clock_.frame, ObjectRef(&owner.object()), &owner, handle});
  return true;
}

void Scheduler::release(Waiting& w) {
  if (w.owner.present() && w.component->pendingSequences_ > 0) --w.component->pendingSequences_;
}

void Scheduler::runDueSequences() {
  if (sequences_.empty()) return;
  resuming_.clear();
  const auto due = [&](const Waiting& w) {
    return w.due <= clock_.gameTime && w.frame < clock_.frame;
  };
  for (const Waiting& w : sequences_)
    if (due(w)) resuming_.push_back(w);
  if (resuming_.empty()) return;
  // Due sequences leave the list before any resumes, so one that waits again can append here
  // without disturbing the walk.
  std::erase_if(sequences_, due);
  std::sort(resuming_.begin(), resuming_.end(), [](const Waiting& a, const Waiting& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // Index walk: a resumed sequence may deactivate an owner whose sequences wait further on.
  for (size_t i = 0; i < resuming_.size(); ++i) {
    Waiting w = resuming_[i];
    if (!w.handle) continue;
    // Cleared first, so that a sequence that causes its own owner's sequences to be dropped does
    // not have its running frame destroyed.
    resuming_[i].handle = nullptr;
    if (!w.owner.present()) {
      w.handle.destroy();
      continue;
    }
    // Counted off before resuming, because the sequence may wait again and count itself back on:
    // 1, 0, then 1.
    release(w);
    w.handle.resume();
  }
  resuming_.clear();
}

void Scheduler::dropSequencesOf(Component& owner) {
  if (owner.pendingSequences_ == 0) return;
  // Sequences due in the current step have already left the main list, so both lists are searched.
  for (Waiting& w : resuming_)
    if (w.handle && w.component == &owner) {
      w.handle.destroy();
      w.handle = nullptr;
    }
  std::erase_if(sequences_, [&](Waiting& w) {
    if (w.component != &owner) return false;
    w.handle.destroy();
    return true;
  });
  owner.pendingSequences_ = 0;
}

void Scheduler::clear() {
  calls_.clear();
  for (Waiting& w : sequences_) w.handle.destroy();
  for (Waiting& w : resuming_)
    if (w.handle) w.handle.destroy();
  sequences_.clear();
  resuming_.clear();
}

}  // namespace platform
