/*
 * Stores type descriptions and finds them by name or by C++ type. types_ owns the TypeInfo objects
 * on the heap, while the two maps hold plain pointers to them, so growth of the vector leaves
 * those pointers valid. Lookups that find nothing return null.
 */
#include "platform/reflect/Registry.h"

#include <cassert>

namespace platform {

namespace {
// The result points into the list itself, so adding entries to that vector can invalidate it.
template <class List>
auto findByName(const List& list, std::string_view name) -> decltype(&list[0]) {
  for (const auto& item : list)
    if (item.name == name) return &item;
  return nullptr;
}
}  // namespace

const FieldInfo* TypeInfo::field(std::string_view n) const {
  return findByName(fields, n);
}
const OpInfo* TypeInfo::op(std::string_view n) const {
  return findByName(ops, n);
}
const ClassFieldInfo* TypeInfo::classField(std::string_view n) const {
  return findByName(classFields, n);
}

void Registry::insert(std::unique_ptr<TypeInfo> info) {
  assert(!byName_.count(info->name) && "component type registered twice");
  byName_[info->name] = info.get();
  byType_[info->cppType] = info.get();
  // Ownership moves last, because info is null afterwards and the maps need its pointer.
  types_.push_back(std::move(info));
}

// A holder gets no byType_ entry, so it is found by name only, and its empty create makes
// isComponent() false.
TypeBuilder<Component> Registry::addHolder(std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  TypeInfo& ref = *info;
  types_.push_back(std::move(info));
  assert(!byName_.count(ref.name) && "type registered twice");
  byName_[ref.name] = &ref;
  return TypeBuilder<Component>(ref);
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(const std::type_info& type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::string registeredName(const Registry& registry, const std::type_info& type) {
  const TypeInfo* info = registry.find(type);
  return info ? info->name : std::string("component");
}

}  // namespace platform
