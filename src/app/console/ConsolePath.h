#pragma once
// What a console path names, and how it is found:
//   root  TypeName (the registered instance, else the first component of the type in scene
//         order) | '#' name or hierarchy path | 'tag:' Tag | a class-wide holder's name
//   steps '.ident' (a built-in property or component on an object; a field, class field,
//         dynamic field or `enabled` on a component; through a reference) and '[int]'.
// Resolution throws ConsoleError with a message that says which step failed.

#include "app/console/ObjectProperty.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Application.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

struct Target {
  enum class Kind {
    Type,  // a type with no instance to read through: only its class fields
    Object,
    Component,
    Field,     // a field of a component
    Element,   // an entry of a list field
    Property,  // a built-in property of an object
    Enabled,   // a component's enabled flag
    ClassField,
    DynamicField,  // known only at run time (an animator's parameters)
    Constant,      // read-only, e.g. `present` of an empty reference
  };

  Kind kind = Kind::Constant;
  std::string path;  // the text resolved so far, for messages
  const platform::TypeInfo* type = nullptr;
  platform::SceneObject* object = nullptr;
  platform::Component* component = nullptr;
  const platform::FieldInfo* field = nullptr;
  size_t index = 0;
  ObjectProperty property = ObjectProperty::Present;
  const platform::ClassFieldInfo* classField = nullptr;
  std::string dynamicName;
  platform::Json constant;
};

Target resolvePath(platform::Application& app, std::string_view path);

// The first object of the scene at a hierarchy path: one that starts at a root first, then
// any whose path ends with it (a bare name is the first object of that name).
platform::SceneObject* findObject(const platform::Scene& scene, std::string_view path);

// The object a target stands for: an object, a component's object, or what a reference field
// points at. Throws ConsoleError when it is none of those or the reference is empty.
platform::SceneObject& objectOf(const Target& target);

}  // namespace app
