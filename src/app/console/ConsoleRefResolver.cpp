/*
 * Finds the object that a JSON reference value stands for. Text goes through the full path
 * grammar, while the {"object": path} form is looked up directly as a hierarchy path, so dots and
 * brackets in it are not read as steps. Failure is a null result with the reason in `error`.
 */
#include "app/console/ConsoleRefResolver.h"

#include "app/console/ConsoleError.h"
#include "app/console/ConsolePath.h"

namespace app {

using platform::Json;
using platform::SceneObject;

SceneObject* ConsoleRefResolver::resolveObject(const Json& value, std::string& error) {
  if (value.is_string()) return fromPath(value.get<std::string>(), error);
  if (value.is_object()) {
    auto it = value.find("object");
    if (it != value.end() && it->is_string())
      return fromHierarchyPath(it->get<std::string>(), error);
  }
  error = "expected a path naming an object (\"#Name\", \"tag:Tag\") or {\"object\": path}";
  return nullptr;
}

SceneObject* ConsoleRefResolver::fromPath(const std::string& path, std::string& error) {
  try {
    // The path code throws, but this interface reports through `error`, so the exception stops
    // here.
    return &objectOf(resolvePath(app_, path));
  } catch (const ConsoleError& e) {
    error = e.what();
    return nullptr;
  }
}

SceneObject* ConsoleRefResolver::fromHierarchyPath(const std::string& path, std::string& error) {
  if (SceneObject* o = findObject(app_.scene(), path)) return o;
  error = "no object at \"" + path + "\"";
  return nullptr;
}

}  // namespace app
