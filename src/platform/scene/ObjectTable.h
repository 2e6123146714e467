#pragma once
// Slots of live scene objects with generations, so that a stale handle is detected.
// A removed object keeps its last hierarchy path until its slot is reused, so that a
// reference to it can still say what it pointed at.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

struct ObjectHandle {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;
  bool operator==(const ObjectHandle&) const = default;
};

class ObjectTable {
 public:
  ObjectHandle add(SceneObject* object);
  // The object counts as absent from now on; its memory is still owned by the scene.
  void markRemoved(ObjectHandle handle, std::string lastPath);
  // The slot may be reused.
  void release(ObjectHandle handle);

  SceneObject* get(ObjectHandle handle) const {
    if (handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
  }
  // Last path of a removed object whose slot has not been reused, else nullptr.
  const std::string* removedPath(ObjectHandle handle) const;
  size_t liveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    SceneObject* object = nullptr;
    uint32_t generation = 0;
    std::string lastPath;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace platform
