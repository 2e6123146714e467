/*
 * Converts values to JSON and back, one Codec for each supported type. A decode returns an empty
 * result on success, or an error with a reason and, for a nested value, the path to it. The
 * floating-point decoders share decodeNumber(), and vectors and quaternions go through
 * decodeFloats(). References and operation bindings are written as object paths and names, so
 * decoding them needs the resolver and registry in the DecodeContext.
 */
#include "platform/reflect/Codec.h"

#include "platform/core/Math.h"
#include "platform/reflect/Registry.h"

#include <cmath>

namespace platform {

// A reference whose object is gone still yields a path, the one it kept from before the removal.
std::string objectPathOf(const ObjectRef& ref) {
  if (SceneObject* o = ref.get()) return o->hierarchyPath();
  return ref.removedPath();
}

// Three cases can be told apart: null for a reference never set, "present" true for a living
// object, and "present" false with the old path for a removed one.
Json encodeObjectRef(const ObjectRef& ref) {
  if (!ref.isSet()) return nullptr;
  SceneObject* o = ref.get();
  return Json{{"object", objectPathOf(ref)},
              {"active", o ? o->activeSelf() : false},
              {"present", o != nullptr}};
}

Json encodeComponentRef(const ObjectRef& object, std::string_view typeName) {
  return Json{{"object", objectPathOf(object)}, {"component", typeName}};
}

// The target may have gone since the binding was made, so it is looked up at each call. False
// means that nothing was run.
bool OpBinding::invoke() const {
  Component* c = target.get();
  if (!c || !op) return false;
  op->invoke(*c);
  return true;
}

Json Codec<bool>::encode(const bool& v, const Registry&) {
  return v;
}
DecodeResult Codec<bool>::decode(bool& out, const Json& j, DecodeContext&) {
  if (!j.is_boolean()) return fail("expected true or false");
  out = j.get<bool>();
  return {};
}

Json Codec<int32_t>::encode(const int32_t& v, const Registry&) {
  return v;
}
DecodeResult Codec<int32_t>::decode(int32_t& out, const Json& j, DecodeContext&) {
  double value;
  if (j.is_number_integer()) {
    // Unsigned numbers are compared as unsigned, since one above the 64-bit signed range would
    // wrap when read as long long. 2147483647 passes and 2147483648 does not.
    if (j.is_number_unsigned()) {
      if (j.get<unsigned long long>() > 2147483647ULL) return fail("integer out of 32-bit range");
      out = static_cast<int32_t>(j.get<unsigned long long>());
      return {};
    }
    const long long v = j.get<long long>();
    if (v < -2147483648LL || v > 2147483647LL) return fail("integer out of 32-bit range");
    out = static_cast<int32_t>(v);
    return {};
  }
  if (!j.is_number_float()) return fail("expected an integer");
  value = j.get<double>();
  // Whole floats are accepted: 3.0 gives 3, while 3.5 is refused. NaN fails here as well, because
  // it never equals itself.
  if (value != std::floor(value)) return fail("expected an integer");
  // The range must be checked before the cast, as converting a double outside the int32_t range is
  // undefined. Infinity passes the floor test and is stopped here.
  if (value < -2147483648.0 || value > 2147483647.0) return fail("integer out of 32-bit range");
  out = static_cast<int32_t>(value);
  return {};
}

namespace {
DecodeResult decodeNumber(double& out, const Json& j) {
  if (!j.is_number()) return fail("expected a number");
  out = j.get<double>();
  if (!std::isfinite(out)) return fail("expected a finite number");
  return {};
}

// Elements before a failing one have already been written to `out`, so the callers pass a local
// array and copy it only on success.
template <int N>
DecodeResult decodeFloats(float (&out)[N], const Json& j) {
  if (!j.is_array() || j.size() != N)
    return fail("expected an array of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) {
    double v;
    const std::string at = "/" + std::to_string(i);
    if (auto err = decodeNumber(v, j[static_cast<size_t>(i)])) return err->within(at);
    // The limit lies just under the largest float, about 3.4028e38, so the cast below cannot
    // overflow. For [0, 1e39, 0] the error carries the path "/1".
    if (std::abs(v) > 3.4e38) return DecodeError{at, "number out of range"};
    out[i] = static_cast<float>(v);
  }
  return {};
}
}  // namespace

Json Codec<float>::encode(const float& v, const Registry&) {
  // JSON has no infinity or NaN, so these become null, which decode() refuses as not a number.
  // Widening to double is exact: 0.1f is written as about 0.100000001, and casting that back gives
  // the same float.
  return std::isfinite(v) ? Json(static_cast<double>(v)) : Json(nullptr);
}
DecodeResult Codec<float>::decode(float& out, const Json& j, DecodeContext&) {
  double v;
  if (auto err = decodeNumber(v, j)) return err;
  // Tested while still a double, before narrowing could turn 1e39 into infinity.
  if (std::abs(v) > 3.4e38) return fail("number out of range");
  out = static_cast<float>(v);
  return {};
}

Json Codec<double>::encode(const double& v, const Registry&) {
  return std::isfinite(v) ? Json(v) : Json(nullptr);
}
DecodeResult Codec<double>::decode(double& out, const Json& j, DecodeContext&) {
  return decodeNumber(out, j);
}

Json Codec<std::string>::encode(const std::string& v, const Registry&) {
  return v;
}
DecodeResult Codec<std::string>::decode(std::string& out, const Json& j, DecodeContext&) {
  if (!j.is_string()) return fail("expected a string");
  out = j.get<std::string>();
  return {};
}

Json Codec<glm::vec2>::encode(const glm::vec2& v, const Registry&) {
  return Json::array({v.x, v.y});
}
DecodeResult Codec<glm::vec2>::decode(glm::vec2& out, const Json& j, DecodeContext&) {
  float f[2];
  if (auto err = decodeFloats<2>(f, j)) return err;
  out = {f[0], f[1]};
  return {};
}

Json Codec<glm::vec3>::encode(const glm::vec3& v, const Registry&) {
  return Json::array({v.x, v.y, v.z});
}
DecodeResult Codec<glm::vec3>::decode(glm::vec3& out, const Json& j, DecodeContext&) {
  float f[3];
  if (auto err = decodeFloats<3>(f, j)) return err;
  out = {f[0], f[1], f[2]};
  return {};
}

Json Codec<glm::vec4>::encode(const glm::vec4& v, const Registry&) {
  return Json::array({v.x, v.y, v.z, v.w});
}
DecodeResult Codec<glm::vec4>::decode(glm::vec4& out, const Json& j, DecodeContext&) {
  float f[4];
  if (auto err = decodeFloats<4>(f, j)) return err;
  out = {f[0], f[1], f[2], f[3]};
  return {};
}

Json Codec<glm::quat>::encode(const glm::quat& q, const Registry&) {
  return Json::array({q.x, q.y, q.z, q.w});
}
// Four numbers are a quaternion [x, y, z, w]; three are Euler angles in degrees.
DecodeResult Codec<glm::quat>::decode(glm::quat& out, const Json& j, DecodeContext&) {
  // The length alone picks the form, so an error in a three-number array is reported for its own
  // element.
  if (j.is_array() && j.size() == 3) {
    float f[3];
    if (auto err = decodeFloats<3>(f, j)) return err;
    out = eulerDegrees({f[0], f[1], f[2]});
    return {};
  }
  float f[4];
  // The error from decodeFloats() is replaced because it would mention only four numbers, though
  // three are allowed too.
  if (auto err = decodeFloats<4>(f, j))
    return fail("expected [x, y, z, w] or Euler degrees [x, y, z]");
  // The glm::quat constructor takes w first, while the JSON has it last.
  glm::quat q(f[3], f[0], f[1], f[2]);
  const float len = glm::length(q);
  // Written as a negation so that a NaN length is refused along with one too small to divide by.
  if (!(len > 1e-6f)) return fail("a rotation cannot have zero length");
  // Input need not be normalised: [0, 0, 0, 2] has length 2 and is stored as [0, 0, 0, 1].
  out = q / len;
  return {};
}

Json Codec<ObjectRef>::encode(const ObjectRef& v, const Registry&) {
  return encodeObjectRef(v);
}
// Null clears the reference. Anything else goes to the resolver as it is, and when that finds no
// object `out` keeps its former value.
DecodeResult Codec<ObjectRef>::decode(ObjectRef& out, const Json& j, DecodeContext& c) {
  if (j.is_null()) {
    out = {};
    return {};
  }
  std::string error;
  SceneObject* o = c.resolver.resolveObject(j, error);
  if (!o) return fail(error);
  out = ObjectRef(o);
  return {};
}

// When the target is gone, "component" is null while the path and operation name are still
// written. decode() refuses that form, since it needs a type name.
Json Codec<OpBinding>::encode(const OpBinding& v, const Registry&) {
  if (!v.isSet()) return nullptr;
  const Component* c = v.target.get();
  return Json{{"object", objectPathOf(v.target.objectRef())},
              {"component", c ? Json(c->type().name) : Json(nullptr)},
              {"op", v.op->name}};
}
// Checks the shape first, then looks up the type, its operation, the object and the object's
// component. `out` is changed only after all of them are found, so a failed decode leaves the old
// binding whole.
DecodeResult Codec<OpBinding>::decode(OpBinding& out, const Json& j, DecodeContext& c) {
  if (j.is_null()) {
    out = {};
    return {};
  }
  if (!j.is_object()) return fail("expected {\"object\", \"component\", \"op\"}");
  auto comp = j.find("component");
  auto op = j.find("op");
  auto obj = j.find("object");
  if (obj == j.end()) return DecodeError{"/object", "missing"};
  if (comp == j.end() || !comp->is_string())
    return DecodeError{"/component", "expected a type name"};
  if (op == j.end() || !op->is_string()) return DecodeError{"/op", "expected an operation name"};
  const TypeInfo* type = c.registry.find(comp->get<std::string>());
  if (!type)
    return DecodeError{"/component", "unknown component type \"" + comp->get<std::string>() + "\""};
  // The operation is looked up in the same type that later picks the component, so invoke() gets a
  // target that fits its operation.
  const OpInfo* opInfo = type->op(op->get<std::string>());
  if (!opInfo)
    return DecodeError{"/op", type->name + " has no operation \"" + op->get<std::string>() + "\""};
  std::string error;
  SceneObject* o = c.resolver.resolveObject(*obj, error);
  if (!o) return DecodeError{"/object", error};
  Component* target = o->component(*type);
  if (!target)
    return DecodeError{"/object", "object \"" + o->hierarchyPath() + "\" has no " + type->name};
  out.target = CompRef<Component>(target);
  // The pointer returned by the type is stored, not a copy of the operation.
  out.op = opInfo;
  return {};
}

}  // namespace platform
