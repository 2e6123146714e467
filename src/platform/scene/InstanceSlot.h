#pragma once
// The class-wide `instance` slot of a manager type: registered at creation, read through
// `Instance`, kept in the application object (so it is per application, and survives a scene
// reload as a reference that is then absent until the new scene's manager registers).

#include "platform/runtime/Application.h"

namespace platform {

template <class T>
struct InstanceSlot {
  CompRef<T> instance;
};

template <class T>
T* instanceOf(Application& app) {
  return app.classWide<InstanceSlot<T>>().instance.get();
}

// A later instance replaces an earlier one.
template <class T>
void registerInstance(T& component) {
  component.app().template classWide<InstanceSlot<T>>().instance = CompRef<T>(&component);
}

}  // namespace platform
