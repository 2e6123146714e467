// tap: presses a UI button the way a touch at its centre does, found by its path or by the text
// of a label on it or under it.

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleError.h"
#include "app/console/TargetAccess.h"

#include "platform/scene/ComponentLookup.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UILayout.h"

namespace app {

using nlohmann::json;
using platform::SceneObject;

namespace {

// A label shows while its object is active in hierarchy and both it and its layout are live.
bool showsText(const platform::Registry& registry, const SceneObject& object,
               const std::string& text) {
  const auto* label = platform::ComponentLookup<platform::TextLabel>(registry).live(object);
  return label && label->text == text &&
         platform::ComponentLookup<platform::UILayout>(registry).live(object);
}

SceneObject* buttonAtOrAbove(const platform::Registry& registry, SceneObject* object) {
  const platform::ComponentLookup<platform::Button> buttons(registry);
  for (; object; object = object->parent())
    if (buttons.any(*object)) return object;
  return nullptr;
}

SceneObject& buttonWithText(platform::Application& app, const std::string& text) {
  for (SceneObject* object : app.scene().objects()) {
    if (!object->activeInHierarchy() || !showsText(app.registry(), *object, text)) continue;
    if (SceneObject* button = buttonAtOrAbove(app.registry(), object)) return *button;
  }
  throw ConsoleError("no visible label \"" + text + "\" on a button or under one");
}

SceneObject& tapTarget(platform::Application& app, const CommandArgs& args) {
  const auto path = args.optionalString("path");
  const auto text = args.optionalString("text");
  if (path.has_value() == text.has_value())
    throw ConsoleError("tap takes either \"path\" or \"text\"");
  if (text) return buttonWithText(app, *text);
  return objectOf(resolvePath(app, *path));
}

}  // namespace

json tapCommand(CommandContext& ctx, const CommandArgs& args) {
  platform::Application& app = ctx.app();
  SceneObject& button = tapTarget(app, args);
  if (auto covered = ctx.host.screenCovered())
    throw ConsoleError("cannot tap " + button.hierarchyPath() + ": " + *covered);
  if (auto refusal = app.taps().tapCentre(app.scene(), button, ctx.host.tapScreen()))
    throw ConsoleError("cannot tap: " + *refusal);
  return {{"object", button.hierarchyPath()}};
}

}  // namespace app
