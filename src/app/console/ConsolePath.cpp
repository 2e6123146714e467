/*
 * Turns a path's text into a Target by finding its root and then applying the steps one at a time,
 * each step starting from the Target the one before it made. member() chooses the lookup by the
 * kind reached so far, and a reference field sends it on to the object or component behind it.
 * Targets hold plain pointers into the scene and the type registry and own neither, so they must
 * not outlast what they point at. A step that cannot be taken throws through fail().
 */
#include "app/console/ConsolePath.h"

#include "app/console/ConsoleError.h"
#include "app/console/PathSyntax.h"

#include "platform/scene/Scene.h"

namespace app {

using platform::Component;
using platform::FieldShape;
using platform::SceneObject;
using Kind = Target::Kind;

namespace {

[[noreturn]] void fail(const std::string& message) {
  throw ConsoleError(message);
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

bool isReference(FieldShape shape) {
  return shape == FieldShape::Object || shape == FieldShape::Component;
}

Target make(Kind kind, std::string path) {
  Target t;
  t.kind = kind;
  t.path = std::move(path);
  return t;
}

Target objectTarget(SceneObject& object, std::string path) {
  Target t = make(Kind::Object, std::move(path));
  t.object = &object;
  return t;
}

// Fills in the owning object as well, which lets objectOf treat components and objects alike.
Target componentTarget(Component& component, std::string path) {
  Target t = make(Kind::Component, std::move(path));
  t.component = &component;
  t.object = &component.object();
  t.type = &component.type();
  return t;
}

Target constantTarget(platform::Json value, std::string path) {
  Target t = make(Kind::Constant, std::move(path));
  t.constant = std::move(value);
  return t;
}

Target classFieldTarget(const platform::TypeInfo& type, const platform::ClassFieldInfo& field,
                        std::string path) {
  Target t = make(Kind::ClassField, std::move(path));
  t.type = &type;
  t.classField = &field;
  return t;
}

// A removed object still sits in the scene's list until the end of the frame.
Component* firstLiveOfType(const platform::Scene& scene, const platform::TypeInfo& type) {
  for (SceneObject* o : scene.objects())
    if (!o->removed())
      if (Component* c = o->component(type)) return c;
  return nullptr;
}

// The type's registered instance is preferred, but not once its object is removed; then the scene
// is searched for the first live one.
Component* componentForType(platform::Application& app, const platform::TypeInfo& type) {
  if (type.instance)
    if (Component* c = type.instance(app); c && !c->object().removed()) return c;
  return firstLiveOfType(app.scene(), type);
}

// A component type with no live component still resolves, as a Kind::Type target, so its class
// fields stay readable.
Target typeRoot(platform::Application& app, const std::string& name) {
  const platform::TypeInfo* type = app.registry().find(name);
  if (!type)
    fail("no type " + inQuotes(name) + " (objects are named as \"#Name\", tags as \"tag:Tag\")");
  if (type->isComponent())
    if (Component* c = componentForType(app, *type)) return componentTarget(*c, name);
  Target t = make(Kind::Type, name);
  t.type = type;
  return t;
}

Target memberOfType(const Target& at, const std::string& name, std::string path) {
  // Class fields come before the component check, because they need no instance. Only when the
  // name is not one of them does a component type report that the scene has none.
  if (const auto* field = at.type->classField(name))
    return classFieldTarget(*at.type, *field, std::move(path));
  if (at.type->isComponent()) fail("no " + at.type->name + " in the scene");
  fail(at.type->name + " has no class field " + inQuotes(name));
}

Target memberOfObject(SceneObject& object, const std::string& name, std::string path) {
  // Built-in properties win over components, so a component type that shares a property's name
  // cannot be reached through the object.
  if (auto property = objectPropertyNamed(name)) {
    Target t = make(Kind::Property, std::move(path));
    t.object = &object;
    t.property = *property;
    return t;
  }
  if (Component* c = object.component(name)) return componentTarget(*c, std::move(path));
  // Tells a known type that this object lacks from a name that is no type at all.
  if (object.app().registry().find(name))
    fail("object " + inQuotes(object.hierarchyPath()) + " has no " + name);
  fail("object " + inQuotes(object.hierarchyPath()) + " has no property or component " +
       inQuotes(name));
}

Target memberOfComponent(Component& component, const std::string& name, std::string path) {
  const platform::TypeInfo& type = component.type();
  // The order decides which meaning a name gets: field, class field, the enabled flag, dynamic
  // field, then `present`. A declared field called "enabled" therefore hides the flag, while a
  // dynamic one of that name is hidden by it.
  if (const auto* field = type.field(name)) {
    Target t = make(Kind::Field, std::move(path));
    t.component = &component;
    t.field = field;
    return t;
  }
  if (const auto* field = type.classField(name))
    return classFieldTarget(type, *field, std::move(path));
  if (name == "enabled") {
    Target t = make(Kind::Enabled, std::move(path));
    t.component = &component;
    return t;
  }
  if (type.dynamicFields && type.dynamicFields.get(component, name)) {
    Target t = make(Kind::DynamicField, std::move(path));
    t.component = &component;
    t.dynamicName = name;
    return t;
  }
  // Tried last, so a field called "present" is not hidden. The value is taken now and does not
  // follow a later removal.
  if (name == "present") return constantTarget(!component.object().removed(), std::move(path));
  fail(type.name + " has no field " + inQuotes(name));
}

// Declared ahead because the lookups are mutually recursive: member calls memberOfField, which
// calls throughReference, which calls member again on what the reference points at.
Target member(const Target& at, const std::string& name, std::string path);

// A reference step goes on from whatever the reference points at; an empty one only says so.
Target throughReference(const platform::RefTarget& ref, const Target& at, const std::string& name,
                        std::string path) {
  if (!ref.object) {
    // `present` is answered before the failures below, so a script can test an empty reference
    // without getting an error.
    if (name == "present") return constantTarget(false, std::move(path));
    if (!ref.removedPath.empty())
      fail(inQuotes(at.path) + " refers to the removed object " + inQuotes(ref.removedPath));
    fail(inQuotes(at.path) + " is empty");
  }
  // A reference to a component continues at that component, not at its object, so the next name is
  // looked up among the component's fields first.
  const Target next =
      ref.component ? componentTarget(*ref.component, at.path) : objectTarget(*ref.object, at.path);
  return member(next, name, std::move(path));
}

Target memberOfField(const Target& at, const std::string& name, std::string path) {
  const platform::FieldInfo& field = *at.field;
  const bool element = at.kind == Kind::Element;
  // An entry of a list has its own shape: for a list of references the field is a List while each
  // element is an Object or a Component.
  const FieldShape shape = element ? field.elementShape : field.shape;
  if (isReference(shape) && field.deref) {
    // The index goes along only for an element; a plain reference field is followed without one.
    const auto index = element ? std::optional<size_t>(at.index) : std::nullopt;
    return throughReference(field.deref(*at.component, index), at, name, std::move(path));
  }
  if (shape == FieldShape::List) fail(inQuotes(at.path) + " is a list: use [index]");
  fail(inQuotes(at.path) + " is a value, it has no " + inQuotes(name));
}

Target member(const Target& at, const std::string& name, std::string path) {
  switch (at.kind) {
    case Kind::Type:
      return memberOfType(at, name, std::move(path));
    case Kind::Object:
      return memberOfObject(*at.object, name, std::move(path));
    case Kind::Component:
      return memberOfComponent(*at.component, name, std::move(path));
    case Kind::Field:
    case Kind::Element:
      return memberOfField(at, name, std::move(path));
    // Properties, flags, class fields, dynamic fields and constants end a path. Even a class field
    // takes no further step.
    default:
      fail(inQuotes(at.path) + " is a value, it has no " + inQuotes(name));
  }
}

Target element(const Target& at, long long index, std::string path) {
  // Only a Field can be indexed, so an Element takes no second index.
  if (at.kind != Kind::Field || at.field->shape != FieldShape::List || !at.field->size)
    fail(inQuotes(at.path) + " is not a list");
  const size_t size = at.field->size(*at.component);
  // The sign is tested before the cast, which would turn -1 into a huge unsigned number. With 3
  // entries, 0 to 2 pass.
  if (index < 0 || static_cast<unsigned long long>(index) >= size)
    fail("index " + std::to_string(index) + " is out of range: " + inQuotes(at.path) + " has " +
         std::to_string(size) + " entries");
  // Copying the list's target keeps its component and field, which following a reference in the
  // entry needs later.
  Target t = at;
  t.kind = Kind::Element;
  t.index = static_cast<size_t>(index);
  t.path = std::move(path);
  return t;
}

// `from` is where the steps begin, just past the root. The whole path is passed to parseSteps as
// well as the part to parse.
Target applySteps(Target at, std::string_view path, size_t from) {
  for (const PathStep& step : parseSteps(path.substr(from), path)) {
    // Finds where the current step ends; the + 1 skips the step's own '.' or '['. For "T.a[2]"
    // with `from` at 1, the first step gives 3 and the text "T.a", the second finds no further
    // mark and takes the whole path.
    from = path.find_first_of(".[", from + 1);
    const std::string sofar(path.substr(0, from == std::string_view::npos ? path.size() : from));
    at = step.isIndex() ? element(at, *step.index, sofar) : member(at, step.member, sofar);
  }
  return at;
}

// "#A.b": the longest prefix that names an object wins, so names may hold dots.
Target nameRoot(platform::Application& app, std::string_view path) {
  const std::vector<size_t> ends = nameEnds(path, 1);
  // Goes from the longest candidate to the shortest. For "#A.b", an end of 4 tries the name "A.b";
  // if there is no such object, an end of 2 tries "A" and leaves ".b" as a step.
  for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
    // An end of 1 would mean an empty name after the '#'.
    if (*it <= 1) continue;
    const std::string_view name = path.substr(1, *it - 1);
    if (SceneObject* o = findObject(app.scene(), name))
      return applySteps(objectTarget(*o, std::string(path.substr(0, *it))), path, *it);
  }
  // The message names the shortest candidate, the text up to the first possible end.
  fail("no object " + inQuotes(path.substr(1, ends.front() - 1)));
}

Target tagRoot(platform::Application& app, const PathRoot& root) {
  SceneObject* o = app.scene().findWithTag(root.text);
  if (!o) fail("no active object tagged " + inQuotes(root.text));
  return objectTarget(*o, "tag:" + root.text);
}

}  // namespace

Target resolvePath(platform::Application& app, std::string_view path) {
  const PathRoot root = parseRoot(path);
  switch (root.kind) {
    case RootKind::Name:
      // nameRoot applies the steps itself, since only its search of the scene shows where the name
      // stops and the steps begin.
      return nameRoot(app, path);
    case RootKind::Tag:
      return applySteps(tagRoot(app, root), path, root.end);
    case RootKind::Type:
      return applySteps(typeRoot(app, root.text), path, root.end);
  }
  fail("bad path " + inQuotes(path));
}

SceneObject* findObject(const platform::Scene& scene, std::string_view path) {
  // With a slash, a live object whose full hierarchy path is equal wins. Anything else, bare names
  // included, is left to the scene's own search.
  if (path.find('/') != std::string_view::npos)
    for (SceneObject* o : scene.objects())
      if (!o->removed() && o->hierarchyPath() == path) return o;
  return scene.findByPath(path);
}

SceneObject& objectOf(const Target& target) {
  switch (target.kind) {
    case Kind::Object:
    case Kind::Component:
      return *target.object;
    case Kind::Field:
    case Kind::Element: {
      const platform::FieldInfo& field = *target.field;
      const bool element = target.kind == Kind::Element;
      // A plain value or a whole list of references breaks out to the final message; one entry of
      // such a list is accepted.
      if (!isReference(element ? field.elementShape : field.shape) || !field.deref) break;
      const auto index = element ? std::optional<size_t>(target.index) : std::nullopt;
      const platform::RefTarget ref = field.deref(*target.component, index);
      if (!ref.object) fail(inQuotes(target.path) + " is empty");
      return *ref.object;
    }
    default:
      break;
  }
  fail(inQuotes(target.path) + " does not name an object");
}

}  // namespace app
