#pragma once
// The registry of component types. Each application builds its own.

#include "platform/reflect/TypeBuilder.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Registry {
 public:
  // Lower orders run first (creation, start, per-frame, after-frame); ties go by scene order.
  template <class T>
  TypeBuilder<T> add(std::string name, int order = 0) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->order = order;
    info->cppType = typeid(T);
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    info->hasFrame = !std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
    info->hasAfterFrame = !std::is_same_v<decltype(&T::afterFrame), void (Component::*)()>;
    TypeInfo& ref = *info;
    insert(std::move(info));
    return TypeBuilder<T>(ref);
  }

  // A class-wide holder that is not a component (it only has class fields), such as the
  // holder of the run score.
  TypeBuilder<Component> addHolder(std::string name);

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(const std::type_info& type) const;
  template <class T>
  const TypeInfo* find() const {
    return find(typeid(T));
  }
  const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

 private:
  void insert(std::unique_ptr<TypeInfo> info);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace platform
