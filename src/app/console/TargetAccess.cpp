/*
 * Reads or stores the value behind a resolved console target by switching on the target's kind.
 * Reads go straight to the field, property or component. Writes first make sure that the target
 * accepts a value, then hand it to the matching setter, and whatever the setter reports comes back
 * as a ConsoleError that names the path. No state is kept between calls.
 */
#include "app/console/TargetAccess.h"

#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRefResolver.h"

#include "platform/reflect/Registry.h"

namespace app {

using platform::DecodeResult;
using platform::Json;
using Kind = Target::Kind;

namespace {

std::string inQuotes(const std::string& text) {
  return "\"" + text + "\"";
}

// Being noreturn, it can end a case in writeTarget without a break: control cannot run on into the
// next case.
[[noreturn]] void refuse(const Target& target, const std::string& why) {
  throw ConsoleError("cannot set " + inQuotes(target.path) + ": " + why);
}

// An empty result means the setter succeeded. Otherwise the pointer, if there is one, is added to
// the message: a pointer of /x ends it with "(at /x)".
void check(const Target& target, const DecodeResult& result) {
  if (!result) return;
  refuse(target, result->pointer.empty() ? result->message
                                         : result->message + " (at " + result->pointer + ")");
}

// The setter itself may be absent, so this test must come before any call of field.set. Scene-only
// fields can be read from the console but are refused here.
bool writable(const platform::FieldInfo& field) {
  return !field.readOnly && !field.sceneOnly && field.set;
}

// With a size of 3, index 2 passes and 3 throws; an empty field refuses even index 0.
void checkIndex(const Target& target) {
  if (target.index >= target.field->size(*target.component))
    throw ConsoleError("index " + std::to_string(target.index) + " of " + inQuotes(target.path) +
                       " is out of range");
}

}  // namespace

Json readTarget(platform::Application& app, const Target& target) {
  const platform::Registry& registry = app.registry();
  switch (target.kind) {
    case Kind::Type:
      throw ConsoleError(inQuotes(target.path) + " is a type: name one of its class fields");
    case Kind::Object:
      return platform::encodeObjectRef(platform::ObjectRef(target.object));
    case Kind::Component:
      return platform::encodeComponentRef(platform::ObjectRef(target.object), target.type->name);
    case Kind::Field:
      return target.field->get(*target.component, registry);
    case Kind::Element:
      checkIndex(target);
      return target.field->getAt(*target.component, target.index, registry);
    case Kind::Property:
      return readProperty(*target.object, target.property);
    case Kind::Enabled:
      return target.component->enabled();
    case Kind::ClassField:
      return target.classField->get(app, registry);
    case Kind::DynamicField:
      // A name for which the getter yields no value reads as null, not as an error.
      return target.component->type()
          .dynamicFields.get(*target.component, target.dynamicName)
          .value_or(Json(nullptr));
    case Kind::Constant:
      return target.constant;
  }
  // Each case above returns or throws, so this is reached only by a kind outside the enumeration.
  return nullptr;
}

void writeTarget(platform::Application& app, const Target& target, const Json& value) {
  ConsoleRefResolver resolver(app);
  platform::DecodeContext ctx{resolver, app.registry()};
  switch (target.kind) {
    case Kind::Field:
      if (!writable(*target.field)) refuse(target, "read-only");
      return check(target, target.field->set(*target.component, value, ctx));
    case Kind::Element:
      // A field may be settable as a whole and still have no setter for single elements. This is
      // tested before the index, so a read-only field says so even when the index is out of range
      // too.
      if (!writable(*target.field) || !target.field->setAt) refuse(target, "read-only");
      checkIndex(target);
      return check(target, target.field->setAt(*target.component, target.index, value, ctx));
    case Kind::Property:
      if (auto err = writeProperty(*target.object, target.property, value)) refuse(target, *err);
      return;
    case Kind::Enabled:
      // Nothing is converted: 1 or "true" is refused, and get<bool> below then always finds a
      // boolean.
      if (!value.is_boolean()) refuse(target, "expected true or false");
      target.component->setEnabled(value.get<bool>());
      return;
    case Kind::ClassField:
      if (target.classField->readOnly || !target.classField->set) refuse(target, "read-only");
      return check(target, target.classField->set(app, value, ctx));
    case Kind::DynamicField:
      if (!target.component->type().dynamicFields.set) refuse(target, "read-only");
      return check(target, target.component->type().dynamicFields.set(*target.component,
                                                                      target.dynamicName, value));
    case Kind::Object:
    case Kind::Component:
      refuse(target, "it is not a value; name one of its fields or properties");
    case Kind::Type:
    case Kind::Constant:
      refuse(target, "read-only");
  }
}

}  // namespace app
