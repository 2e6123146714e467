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

float Component::frameTime() const {
  return app().clock().frameTime;
}

}  // namespace platform
