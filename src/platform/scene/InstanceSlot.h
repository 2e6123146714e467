#pragma once
// The class-wide `instance` slot of a manager type: registered at creation, read through
// `Instance`, kept in the application object (so it is per application, and survives a scene
// reload as a reference that is then absent until the new scene's manager registers).

#include "platform/runtime/ClassWide.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

template <class T>
struct InstanceSlot {
  CompRef<T> instance;
};

template <class T>
T* instanceOf(Application& app) {
  return classWide<InstanceSlot<T>>(app).instance.get();
}

// A later instance replaces an earlier one.
template <class T>
void registerInstance(T& component) {
  classWide<InstanceSlot<T>>(component.app()).instance = CompRef<T>(&component);
}

}  // namespace platform
