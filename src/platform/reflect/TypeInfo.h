#pragma once
// What the registry knows of a component type: its name, execution order, factory, fields,
// class-wide values and operations. Scene loading, buttons, delayed calls and the console all
// look types up here.

#include "platform/reflect/Codec.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class Application;
class Component;

enum class FieldShape { Value, Object, Component, List };

// What a reference field (or an element of a reference list) points at.
struct RefTarget {
  bool isSet = false;
  SceneObject* object = nullptr;  // nullptr when the reference is absent
  Component* component = nullptr;
  std::string removedPath;
};

struct FieldInfo {
  std::string name;
  std::string typeName;
  bool readOnly = false;   // private: not written by scene files or the console
  bool sceneOnly = false;  // set up in scene files, read-only at run time
  FieldShape shape = FieldShape::Value;
  FieldShape elementShape = FieldShape::Value;  // for lists

  std::function<Json(const Component&, const Registry&)> get;
  std::function<DecodeResult(Component&, const Json&, DecodeContext&)> set;
  // Lists only.
  std::function<size_t(const Component&)> size;
  std::function<Json(const Component&, size_t, const Registry&)> getAt;
  std::function<DecodeResult(Component&, size_t, const Json&, DecodeContext&)> setAt;
  // References only (the field itself, or the given element of a list).
  std::function<RefTarget(const Component&, std::optional<size_t>)> deref;
};

struct OpInfo {
  std::string name;
  void (*invoke)(Component&) = nullptr;
};

// A value that belongs to the class, not to an instance; kept in the application object.
struct ClassFieldInfo {
  std::string name;
  std::string typeName;
  bool readOnly = false;
  std::function<Json(Application&, const Registry&)> get;
  std::function<DecodeResult(Application&, const Json&, DecodeContext&)> set;
};

// Fields known only at run time (an animator's parameters).
struct DynamicFields {
  std::function<std::optional<Json>(const Component&, std::string_view)> get;
  std::function<DecodeResult(Component&, std::string_view, const Json&)> set;
  explicit operator bool() const { return static_cast<bool>(get); }
};

struct TypeInfo {
  std::string name;
  int order = 0;
  std::type_index cppType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty for class-wide holders
  bool hasFrame = false;
  bool hasAfterFrame = false;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::vector<ClassFieldInfo> classFields;
  DynamicFields dynamicFields;
  // The registered `instance` of a manager, if the type keeps one.
  std::function<Component*(Application&)> instance;

  bool isComponent() const { return static_cast<bool>(create); }
  const FieldInfo* field(std::string_view n) const;
  const OpInfo* op(std::string_view n) const;
  const ClassFieldInfo* classField(std::string_view n) const;
};

}  // namespace platform
