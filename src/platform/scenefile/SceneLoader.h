#pragma once
// Builds a scene from its JSON document. Everything is validated before anything is created:
// an unknown type, field, key or operation, a reference to nothing or a value of the wrong type
// is reported with the file, a JSON pointer and a message, and no scene is returned.
//
// Document:
//   {"scene": "Name", "buildIndex": 0, "prefabs": {"P": <object>}, "objects": [<object>...]}
// Object:
//   {"name", "tag", "active", "position", "rotation" (Euler degrees or [x,y,z,w]), "scale",
//    "components": [{"type": T, "enabled": bool, "fields": {...}}], "children": [<object>...],
//    "prefab": "P" (start from a prefab; the other keys override it),
//    "overrides": {"Child/Path": <object keys without prefab>}}
// References are hierarchy paths: absolute ("Canvas/HUD/Timer") or relative to the object that
// holds the field ("." itself, "./Child", "../Sibling").

#include "platform/scenefile/SceneError.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Application;
class Scene;

// Returns the built scene (not yet live), or nullptr with `errors` filled.
std::unique_ptr<Scene> buildScene(Application& app, const std::string& file,
                                  const nlohmann::json& document,
                                  std::vector<SceneFileError>& errors);

// Escapes a key for use in a JSON pointer.
std::string pointerKey(const std::string& key);

}  // namespace platform
