#pragma once
// Finding the platform's components on scene objects by their registered type: one pointer
// comparison per component, where a dynamic_cast per component would cost the window a
// noticeable share of each frame over a few thousand objects.

#include "platform/reflect/Registry.h"
#include "platform/scene/SceneObject.h"

namespace platform {

template <class T>
class ComponentLookup {
 public:
  explicit ComponentLookup(const Registry& registry) : type_(registry.find<T>()) {}

  // The object's component of the type, if it is live (created, active and enabled).
  T* live(const SceneObject& object) const {
    T* c = any(object);
    return c && c->live() ? c : nullptr;
  }
  T* any(const SceneObject& object) const {
    return type_ ? static_cast<T*>(object.component(*type_)) : nullptr;
  }

 private:
  const TypeInfo* type_;
};

}  // namespace platform
