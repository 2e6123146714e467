/*
 * Translates between the console's names for built-in object properties and the scene object's
 * getters and setters, with JSON as the value format. A caller first looks the name up in the
 * table, then passes the resulting enumerator to the read or the write function. Writing decodes
 * into a local value before it calls a setter, so a value that does not fit leaves the object
 * alone. Problems come back as text, not as exceptions, and an empty optional means success.
 */
#include "app/console/ObjectProperty.h"

#include "platform/runtime/Application.h"

#include <array>
#include <utility>

namespace app {

using platform::Json;

namespace {

// A new property needs a row here, a larger array size and a case in readProperty; without a case
// in writeProperty it is read-only. The size must match the rows: a spare slot would hold an empty
// name paired with Active, the first enumerator.
constexpr std::array<std::pair<std::string_view, ObjectProperty>, 10> kProperties{{
    {"active", ObjectProperty::Active},
    {"activeInHierarchy", ObjectProperty::ActiveInHierarchy},
    {"present", ObjectProperty::Present},
    {"name", ObjectProperty::Name},
    {"tag", ObjectProperty::Tag},
    {"position", ObjectProperty::Position},
    {"localPosition", ObjectProperty::LocalPosition},
    {"rotation", ObjectProperty::Rotation},
    {"localRotation", ObjectProperty::LocalRotation},
    {"components", ObjectProperty::Components},
}};

// Transforms decode without references, so any resolver will do.
struct NoReferences : platform::RefResolver {
  // Fails any attempt to resolve a reference, so a value holding one ends as a decode error
  // instead of a null object.
  platform::SceneObject* resolveObject(const Json&, std::string& error) override {
    error = "no reference expected here";
    return nullptr;
  }
};

// Decodes value into out and returns the reason on failure. The object is needed just for its
// application's type registry.
template <class T>
std::optional<std::string> decodeInto(T& out, const Json& value, const platform::SceneObject& o) {
  NoReferences none;
  platform::DecodeContext ctx{none, o.app().registry()};
  // The pointer tells where inside the value decoding failed; it is left out when empty, so the
  // message does not end in a bare "(at )".
  if (auto err = platform::Codec<T>::decode(out, value, ctx))
    return err->pointer.empty() ? err->message : err->message + " (at " + err->pointer + ")";
  return std::nullopt;
}

Json vec3Json(glm::vec3 v) {
  return Json::array({v.x, v.y, v.z});
}
// The order is x, y, z, w, so no rotation reads as [0, 0, 0, 1]. GLM's own constructor takes w
// first, which is easy to mix up when changing this.
Json quatJson(glm::quat q) {
  return Json::array({q.x, q.y, q.z, q.w});
}

Json componentNames(const platform::SceneObject& object) {
  Json names = Json::array();
  for (const auto& c : object.components()) names.push_back(c->type().name);
  return names;
}

}  // namespace

std::optional<ObjectProperty> objectPropertyNamed(std::string_view name) {
  for (const auto& [text, property] : kProperties)
    if (text == name) return property;
  return std::nullopt;
}

Json readProperty(const platform::SceneObject& object, ObjectProperty property) {
  switch (property) {
    case ObjectProperty::Active:
      return object.activeSelf();
    case ObjectProperty::ActiveInHierarchy:
      return object.activeInHierarchy();
    case ObjectProperty::Present:
      // A removed object is answered with false rather than an error, so a caller that still has
      // the object can ask whether it is gone.
      return !object.removed();
    case ObjectProperty::Name:
      return object.name();
    case ObjectProperty::Tag:
      return object.tag();
    case ObjectProperty::Position:
      return vec3Json(object.position());
    case ObjectProperty::LocalPosition:
      return vec3Json(object.localPosition());
    case ObjectProperty::Rotation:
      return quatJson(object.rotation());
    case ObjectProperty::LocalRotation:
      return quatJson(object.localRotation());
    case ObjectProperty::Components:
      return componentNames(object);
  }
  // Reached just for a value outside the enumerators, since each of them returns from the switch
  // above.
  return nullptr;
}

std::optional<std::string> writeProperty(platform::SceneObject& object, ObjectProperty property,
                                         const Json& value) {
  switch (property) {
    case ObjectProperty::Active: {
      // Strict about the type: 1 or "true" is refused, not converted.
      if (!value.is_boolean()) return "expected true or false";
      object.setActive(value.get<bool>());
      return std::nullopt;
    }
    case ObjectProperty::Position:
    case ObjectProperty::LocalPosition: {
      // World and local position share the decoding and differ in the setter alone; the early
      // return on an error comes before either setter.
      glm::vec3 p{};
      if (auto err = decodeInto(p, value, object)) return err;
      if (property == ObjectProperty::Position)
        object.setPosition(p);
      else
        object.setLocalPosition(p);
      return std::nullopt;
    }
    case ObjectProperty::Rotation:
    case ObjectProperty::LocalRotation: {
      glm::quat q{};
      if (auto err = decodeInto(q, value, object)) return err;
      if (property == ObjectProperty::Rotation)
        object.setRotation(q);
      else
        object.setLocalRotation(q);
      return std::nullopt;
    }
    default:
      // Covers activeInHierarchy, present, name, tag and components, whatever the value.
      return "read-only";
  }
}

}  // namespace app
