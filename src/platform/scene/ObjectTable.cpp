/*
 * Hands out handles made of a slot index and a generation, so that reusing a slot makes older
 * handles stop matching. Removal takes two steps: markRemoved empties the slot but keeps the path,
 * then release offers the index to add.
 */
#include "platform/scene/ObjectTable.h"

#include <cassert>

namespace platform {

ObjectHandle ObjectTable::add(SceneObject* object) {
  if (!free_.empty()) {
    const uint32_t index = free_.back();
    free_.pop_back();
    Slot& slot = slots_[index];
    // If slot 4 was at generation 1, the new handle is {4, 2} and a leftover {4, 1} finds nothing.
    ++slot.generation;
    slot.object = object;
    slot.lastPath.clear();
    return {index, slot.generation};
  }
  slots_.push_back({object, 1, {}});
  return {static_cast<uint32_t>(slots_.size() - 1), 1};
}

void ObjectTable::markRemoved(ObjectHandle handle, std::string lastPath) {
  assert(get(handle) != nullptr);
  Slot& slot = slots_[handle.index];
  slot.object = nullptr;
  slot.lastPath = std::move(lastPath);
}

void ObjectTable::release(ObjectHandle handle) {
  assert(handle.index < slots_.size() && slots_[handle.index].generation == handle.generation);
  slots_[handle.index].object = nullptr;
  free_.push_back(handle.index);
}

const std::string* ObjectTable::removedPath(ObjectHandle handle) const {
  if (handle.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index];
  if (slot.generation != handle.generation || slot.object != nullptr) return nullptr;
  return &slot.lastPath;
}

}  // namespace platform
