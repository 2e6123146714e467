// spawn: builds an object in the open scene as the scene loader does. It stays inactive, so
// that nothing is created, until everything is in place; a bad component or field removes it
// again before any of its components has heard of the scene.

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRefResolver.h"
#include "app/console/TargetAccess.h"

#include "platform/reflect/Registry.h"
#include "platform/scene/Scene.h"

namespace app {

using nlohmann::json;
using platform::SceneObject;

namespace {

std::string objectName(const CommandArgs& args) {
  const std::string name = args.string("name");
  // The slash separates levels in an object path, so a name containing one could not be told from
  // a parent and its child.
  if (name.empty() || name.find('/') != std::string::npos)
    throw ConsoleError("name must be a non-empty name without '/'");
  return name;
}

std::string objectTag(const CommandArgs& args) {
  const std::string tag = args.optionalString("tag").value_or("Untagged");
  if (tag.empty()) throw ConsoleError("tag must not be empty");
  return tag;
}

// Null means no parent was asked for. A parent that was named but cannot be resolved throws, so a
// typing error does not put the object at the top level.
SceneObject* parentOf(platform::Application& app, const CommandArgs& args) {
  const auto parent = args.optionalString("parent");
  return parent ? &objectOf(resolvePath(app, *parent)) : nullptr;
}

// Expects the key to be there, since required() is used; placeObject tests for the optional
// arguments before calling it.
template <class T>
void decodeArgument(platform::Application& app, const CommandArgs& args, std::string_view key,
                    T& out) {
  ConsoleRefResolver resolver(app);
  platform::DecodeContext ctx{resolver, app.registry()};
  if (auto err = platform::Codec<T>::decode(out, args.required(key), ctx))
    throw ConsoleError("argument \"" + std::string(key) + "\": " + err->message);
}

void writeField(platform::Application& app, platform::Component& component, const std::string& name,
                const json& value) {
  const platform::FieldInfo* field = component.type().field(name);
  if (!field) throw ConsoleError(component.type().name + " has no field \"" + name + "\"");
  // Wiring that only scene files set is allowed here: this is how a scene would place it.
  if (field->readOnly || !field->set)
    throw ConsoleError("field \"" + name + "\" of " + component.type().name + " is read-only");
  ConsoleRefResolver resolver(app);
  platform::DecodeContext ctx{resolver, app.registry()};
  if (auto err = field->set(component, value, ctx))
    throw ConsoleError(component.type().name + "." + name + ": " + err->message +
                       (err->pointer.empty() ? "" : " (at " + err->pointer + ")"));
}

// Adds the component first and checks "enabled" and the fields afterwards. A throw from here
// leaves a half-built object, so it must be called under spawnCommand's try block.
void addComponent(platform::Application& app, SceneObject& object, const json& spec) {
  if (!spec.is_object() || !spec.contains("type") || !spec.at("type").is_string())
    throw ConsoleError("a component is {\"type\": T, \"fields\": {...}}");
  const std::string typeName = spec.at("type").get<std::string>();
  const platform::TypeInfo* type = app.registry().find(typeName);
  if (!type || !type->isComponent()) throw ConsoleError("no component type \"" + typeName + "\"");
  platform::Component& component = app.scene().addComponent(object, *type);
  if (auto enabled = spec.find("enabled"); enabled != spec.end()) {
    if (!enabled->is_boolean()) throw ConsoleError("\"enabled\" must be true or false");
    component.setEnabled(enabled->get<bool>());
  }
  auto fields = spec.find("fields");
  // "fields" is optional; without it the component keeps the values it was created with.
  if (fields == spec.end()) return;
  if (!fields->is_object()) throw ConsoleError("\"fields\" must be an object of field values");
  // The library's default object type is a sorted map, so the fields are set in order of their
  // names and not as the line listed them. get_ref iterates over the map in place without copying
  // it.
  for (const auto& [name, value] : fields->get_ref<const json::object_t&>())
    writeField(app, component, name, value);
}

void addComponents(platform::Application& app, SceneObject& object, const CommandArgs& args) {
  const json* list = args.find("components");
  if (!list) return;
  if (!list->is_array()) throw ConsoleError("argument \"components\" must be a list");
  // Components are added in list order. The first bad one stops the loop, and the caller then
  // removes the object along with those already added.
  for (const json& spec : *list) addComponent(app, object, spec);
}

void placeObject(platform::Application& app, SceneObject& object, const CommandArgs& args) {
  object.setTag(objectTag(args));
  if (args.find("position")) {
    glm::vec3 position{};
    decodeArgument(app, args, "position", position);
    // Position and rotation are local, so with a parent they are relative to it. When left out,
    // the object keeps what createObject gave it.
    object.setLocalPosition(position);
  }
  if (args.find("rotation")) {
    glm::quat rotation{};
    decodeArgument(app, args, "rotation", rotation);
    object.setLocalRotation(rotation);
  }
}

}  // namespace

json spawnCommand(CommandContext& ctx, const CommandArgs& args) {
  platform::Application& app = ctx.app();
  // Name, active flag and parent are checked before anything is created. The tag, placement and
  // components are checked later, so their errors need the removal below.
  const std::string name = objectName(args);
  const bool active = args.booleanOr("active", true);
  SceneObject* parent = parentOf(app, args);
  // The last argument creates the object inactive, and it must stay so until the components and
  // the placement are done.
  SceneObject& object = app.scene().createObject(name, parent, false);
  try {
    addComponents(app, object, args);
    placeObject(app, object, args);
  } catch (...) {
    app.scene().remove(object);
    throw;
  }
  // Comes last and outside the try block: once the object is active its components may have acted
  // on the scene, and removing it would no longer undo that.
  if (active) object.setActive(true);
  return {{"object", object.hierarchyPath()}};
}

}  // namespace app
