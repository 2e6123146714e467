// Commands on the open scene: reading and writing paths, operations, contacts, removal,
// listing objects, loading scenes and the state summary.

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleError.h"
#include "app/console/TargetAccess.h"

#include "platform/scene/Scene.h"

namespace app {

using nlohmann::json;

namespace {

// Resolves a path that must end at a component; the reference returned is to the live component,
// not a copy.
platform::Component& componentAt(platform::Application& app, const std::string& path) {
  const Target target = resolvePath(app, path);
  // The path named a type but no component was found for it, which deserves a clearer message than
  // "is not a component".
  if (target.kind == Target::Kind::Type)
    throw ConsoleError("no " + target.type->name + " in the scene");
  if (target.kind != Target::Kind::Component)
    throw ConsoleError("\"" + path + "\" is not a component");
  return *target.component;
}

platform::SceneObject& objectAt(platform::Application& app, const std::string& path) {
  return objectOf(resolvePath(app, path));
}

// Returns true for "enter", which is also the default, and false for "exit"; other words are
// refused, not taken as one of the two.
bool enterPhase(const CommandArgs& args) {
  const std::string phase = args.optionalString("phase").value_or("enter");
  if (phase != "enter" && phase != "exit")
    throw ConsoleError("phase must be \"enter\" or \"exit\"");
  return phase == "enter";
}

json pathsOf(const std::vector<platform::SceneObject*>& objects) {
  json paths = json::array();
  for (const platform::SceneObject* o : objects) paths.push_back(o->hierarchyPath());
  return paths;
}

std::vector<platform::SceneObject*> objectsWithComponent(platform::Application& app,
                                                         const std::string& typeName) {
  const platform::TypeInfo* type = app.registry().find(typeName);
  // Checked before the search, so that a mistyped name gives an error instead of an empty list
  // that looks like a real answer.
  if (!type || !type->isComponent()) throw ConsoleError("no component type \"" + typeName + "\"");
  std::vector<platform::SceneObject*> found;
  for (platform::SceneObject* o : app.scene().objects())
    if (!o->removed() && o->component(*type)) found.push_back(o);
  return found;
}

std::vector<platform::SceneObject*> objectsWithTag(platform::Application& app,
                                                   const std::string& tag) {
  std::vector<platform::SceneObject*> found;
  for (platform::SceneObject* o : app.scene().objects())
    if (!o->removed() && o->tag() == tag) found.push_back(o);
  return found;
}

// A build index is turned into text, because loadNow is given a single string: 3 and "3" ask for
// the same thing. A number with a fraction part, even 1.0, is refused.
std::string sceneArgument(const CommandArgs& args) {
  const json& scene = args.required("scene");
  if (scene.is_string()) return scene.get<std::string>();
  if (scene.is_number_integer()) return std::to_string(args.integer("scene"));
  throw ConsoleError("argument \"scene\" must be a scene name or a build index");
}

// Reads the field through the registry, so this code needs no game header. The result is null if
// the type, its instance accessor, a live instance or the field is lacking, which lets state
// answer in scenes without a manager.
json mainState(platform::Application& app) {
  const platform::TypeInfo* type = app.registry().find("GameManager");
  if (!type || !type->instance) return nullptr;
  platform::Component* manager = type->instance(app);
  const platform::FieldInfo* field = type->field("mainstate");
  if (!manager || !field) return nullptr;
  return field->get(*manager, app.registry());
}

}  // namespace

// Runs the operation at once, between frames, and not as part of the next one. Both lookups come
// first, so an unknown path or operation has no effect.
json callCommand(CommandContext& ctx, const CommandArgs& args) {
  platform::Component& component = componentAt(ctx.app(), args.string("path"));
  const std::string name = args.string("op");
  const platform::OpInfo* op = component.type().op(name);
  if (!op) throw ConsoleError(component.type().name + " has no operation \"" + name + "\"");
  op->invoke(component);
  return json::object();
}

json getCommand(CommandContext& ctx, const CommandArgs& args) {
  return {{"value", readTarget(ctx.app(), resolvePath(ctx.app(), args.string("path")))}};
}

json setCommand(CommandContext& ctx, const CommandArgs& args) {
  // The path is resolved before "value" is asked for, so when both are wrong the reply is about
  // the path.
  const Target target = resolvePath(ctx.app(), args.string("path"));
  writeTarget(ctx.app(), target, args.required("value"));
  return json::object();
}

json contactCommand(CommandContext& ctx, const CommandArgs& args) {
  platform::SceneObject& other = objectAt(ctx.app(), args.string("a"));
  platform::SceneObject& volume = objectAt(ctx.app(), args.string("b"));
  const bool enter = enterPhase(args);
  // The argument order flips here: "b" is the volume and "a" is the object that enters or leaves
  // it. Swapping them would deliver the contact the wrong way round.
  ctx.app().scene().deliverContact(volume, other, enter);
  return json::object();
}

json removeCommand(CommandContext& ctx, const CommandArgs& args) {
  ctx.app().scene().remove(objectAt(ctx.app(), args.string("path")));
  return json::object();
}

json objectsCommand(CommandContext& ctx, const CommandArgs& args) {
  const auto component = args.optionalString("component");
  const auto tag = args.optionalString("tag");
  // Equal flags mean that both filters were given or neither was; both cases are refused, so
  // exactly one optional is set below.
  if (component.has_value() == tag.has_value())
    throw ConsoleError("objects takes either \"component\" or \"tag\"");
  // An unknown tag gives an empty list, while an unknown component type is an error, since tags
  // are plain text with no registry check here.
  return {{"objects", pathsOf(component ? objectsWithComponent(ctx.app(), *component)
                                        : objectsWithTag(ctx.app(), *tag))}};
}

json loadCommand(CommandContext& ctx, const CommandArgs& args) {
  std::string error;
  // loadNow reports failure by returning false and filling error, which becomes the reply's text.
  if (!ctx.app().loadNow(sceneArgument(args), error)) throw ConsoleError(error);
  return json::object();
}

json stateCommand(CommandContext& ctx, const CommandArgs&) {
  platform::Application& app = ctx.app();
  const bool awake = app.device().screenSleep() == platform::ScreenSleep::Never;
  // "mainstate" is always in the reply, with null standing for "not available", so a reader need
  // not test for the key.
  return {{"scene", app.scene().name()},
          {"buildIndex", app.scene().buildIndex()},
          {"mainstate", mainState(app)},
          {"timeScale", app.clock().timeScale},
          {"time", app.clock().gameTime},
          {"frame", app.clock().frame},
          {"screenSleep", awake ? "never" : "system"}};
}

}  // namespace app
