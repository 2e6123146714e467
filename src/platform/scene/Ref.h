#pragma once
// Weak references to scene objects and components. A reference is present while it is set
// and its object has not been removed; the active flag plays no part.

#include "platform/scene/ObjectTable.h"

#include <cstddef>
#include <vector>

namespace platform {

class Component;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(SceneObject* object);  // NOLINT: a raw object converts to a reference
  ObjectRef(const SceneObject& object) : ObjectRef(const_cast<SceneObject*>(&object)) {}

  SceneObject* get() const { return table_ ? table_->get(handle_) : nullptr; }
  bool present() const { return get() != nullptr; }
  bool isSet() const { return table_ != nullptr; }
  explicit operator bool() const { return present(); }
  // Last path of the object if it was removed (empty when unknown or never set).
  std::string removedPath() const;
  ObjectHandle handle() const { return handle_; }

  bool operator==(const ObjectRef& other) const {
    return table_ == other.table_ && handle_ == other.handle_;
  }

 private:
  const ObjectTable* table_ = nullptr;
  ObjectHandle handle_;
};

// A component lives exactly as long as its object, so the object's handle guards it.
template <class T>
class CompRef {
 public:
  CompRef() = default;
  CompRef(T* component);  // NOLINT
  template <class U>
  static CompRef from(const CompRef<U>& other) {
    CompRef r;
    r.object_ = other.objectRef();
    r.component_ = dynamic_cast<T*>(other.rawPointer());
    if (!r.component_) r.object_ = {};
    return r;
  }

  T* get() const { return object_.present() ? component_ : nullptr; }
  bool present() const { return get() != nullptr; }
  bool isSet() const { return object_.isSet(); }
  explicit operator bool() const { return present(); }
  T* operator->() const { return get(); }
  const ObjectRef& objectRef() const { return object_; }
  T* rawPointer() const { return component_; }

  bool operator==(const CompRef& other) const {
    return object_ == other.object_ && component_ == other.component_;
  }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

// Bounds-checked list access: an index past the end gives an empty reference, so the single
// action that needs it does nothing.
inline ObjectRef entry(const std::vector<ObjectRef>& list, long long index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
  return list[static_cast<size_t>(index)];
}

template <class T>
T* entry(const std::vector<CompRef<T>>& list, long long index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

}  // namespace platform
