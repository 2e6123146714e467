#pragma once
// The built-in properties of every scene object as the console names them.

#include "platform/reflect/Codec.h"

#include <optional>
#include <string_view>

namespace app {

enum class ObjectProperty {
  Active,
  ActiveInHierarchy,
  Present,
  Name,
  Tag,
  Position,
  LocalPosition,
  Rotation,
  LocalRotation,
  Components
};

std::optional<ObjectProperty> objectPropertyNamed(std::string_view name);
platform::Json readProperty(const platform::SceneObject& object, ObjectProperty property);
// The reason when the value does not fit or the property cannot be written.
std::optional<std::string> writeProperty(platform::SceneObject& object, ObjectProperty property,
                                         const platform::Json& value);

}  // namespace app
