/*
 * Gives components shortcuts to the application's services, reached through the object they sit
 * on, and supplies the memory for sequence frames. A component must be attached to an object
 * before it uses them. Scheduling resolves the operation name at once through the component's
 * type, while a wait is only a description that reaches the scheduler when the sequence suspends.
 */
#include "platform/scene/Component.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Sequence.h"
#include "platform/scene/Scene.h"

namespace platform {

void Component::setEnabled(bool enabled) {
  object_->scene().setEnabled(*this, enabled);
}

void Component::schedule(std::string_view operation, float seconds) {
  const OpInfo* op = type_->op(operation);
  if (!op) {
    // A programmer's mistake in game code: say so loudly rather than silently dropping it.
    app().log().error(type_->name + " has no operation \"" + std::string(operation) +
                      "\" to schedule");
    return;
  }
  app().scheduler().schedule(*this, *op, seconds);
}

WaitSeconds Component::wait(float seconds) {
  return {&app().scheduler(), this, seconds};
}

// The frame's header keeps a pointer to this pool, so the scheduler must outlive the sequence.
void* Sequence::promise_type::operator new(std::size_t size, Component& owner) {
  return SequenceFrames::allocate(size, &owner.app().scheduler().sequenceFrames());
}

void* Sequence::promise_type::operator new(std::size_t size) {
  return SequenceFrames::allocate(size, nullptr);
}

// One delete serves both forms of new, since the header tells where the frame belongs.
void Sequence::promise_type::operator delete(void* frame) noexcept {
  SequenceFrames::release(frame);
}

float Component::frameTime() const {
  return app().clock().frameTime;
}

PrefsStore& Component::prefs() const {
  return app().prefs();
}

Log& Component::log() const {
  return app().log();
}

Adverts& Component::adverts() const {
  return app().adverts();
}

Device& Component::device() const {
  return app().device();
}

Input& Component::input() const {
  return app().input();
}

float Component::timeScale() const {
  return app().timeScale();
}

void Component::setTimeScale(float scale) const {
  app().setTimeScale(scale);
}

void Component::requestLoad(std::string_view nameOrIndex) const {
  app().requestLoad(std::string(nameOrIndex));
}

void Component::requestLoad(int buildIndex) const {
  app().requestLoad(buildIndex);
}

}  // namespace platform
