#pragma once
// Reference values as the console writes them: a path that names an object ("#Level1/Finish",
// "tag:Player", "GUIManager.mainMenuObj"), or what `get` returns ({"object": hierarchy path}).

#include "platform/reflect/Codec.h"
#include "platform/runtime/Application.h"

namespace app {

class ConsoleRefResolver : public platform::RefResolver {
 public:
  explicit ConsoleRefResolver(platform::Application& app) : app_(app) {}
  platform::SceneObject* resolveObject(const platform::Json& value, std::string& error) override;

 private:
  platform::SceneObject* fromPath(const std::string& path, std::string& error);
  platform::SceneObject* fromHierarchyPath(const std::string& path, std::string& error);

  platform::Application& app_;
};

}  // namespace app
