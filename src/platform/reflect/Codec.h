#pragma once
// How field values travel as JSON, both ways: scene files and the console use the same codecs.
// Decoding reports an error with a JSON pointer relative to the value, never throws.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

using Json = nlohmann::json;
class Registry;
struct OpInfo;

struct DecodeError {
  std::string pointer;  // JSON pointer inside the value ("" for the value itself)
  std::string message;
  DecodeError within(std::string_view prefix) const {
    return {std::string(prefix) + pointer, message};
  }
};
using DecodeResult = std::optional<DecodeError>;  // empty means success

inline DecodeResult fail(std::string message) {
  return DecodeError{"", std::move(message)};
}

// Resolves the objects that reference values name (scene loader: hierarchy paths; console:
// console paths).
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // Object named by `value`; nullptr with `error` set when it names nothing.
  virtual SceneObject* resolveObject(const Json& value, std::string& error) = 0;
};

struct DecodeContext {
  RefResolver& resolver;
  const Registry& registry;
};

// Names of a type as the registry knows it; defined in Registry.cpp.
std::string registeredName(const Registry& registry, const std::type_info& type);

// Encoding an object reference: {"object": path, "active": b, "present": b} or null.
Json encodeObjectRef(const ObjectRef& ref);
Json encodeComponentRef(const ObjectRef& object, std::string_view typeName);
std::string objectPathOf(const ObjectRef& ref);

// Calls a component's registered operation, as a button or a delayed call does.
struct OpBinding {
  CompRef<Component> target;
  const OpInfo* op = nullptr;
  bool isSet() const { return op != nullptr; }
  // False when the target is absent (then nothing is called).
  bool invoke() const;
};

template <class T, class Enable = void>
struct Codec;

#define JEEP_SIMPLE_CODEC_DECL(T, NAME)                                  \
  template <>                                                            \
  struct Codec<T> {                                                      \
    static constexpr const char* kName = NAME;                           \
    static Json encode(const T& v, const Registry& r);                   \
    static DecodeResult decode(T& out, const Json& j, DecodeContext& c); \
  };

JEEP_SIMPLE_CODEC_DECL(bool, "bool")
JEEP_SIMPLE_CODEC_DECL(int32_t, "int")
JEEP_SIMPLE_CODEC_DECL(float, "float")
JEEP_SIMPLE_CODEC_DECL(double, "double")
JEEP_SIMPLE_CODEC_DECL(std::string, "string")
JEEP_SIMPLE_CODEC_DECL(glm::vec2, "vec2")
JEEP_SIMPLE_CODEC_DECL(glm::vec3, "vec3")
JEEP_SIMPLE_CODEC_DECL(glm::vec4, "vec4")
JEEP_SIMPLE_CODEC_DECL(glm::quat, "quat")
JEEP_SIMPLE_CODEC_DECL(ObjectRef, "object")
JEEP_SIMPLE_CODEC_DECL(OpBinding, "operation")
#undef JEEP_SIMPLE_CODEC_DECL

// Enumerations: written as their name, read from the name or the integer.
// A type opts in with `std::span<const std::string_view> enumNames(E)` found by ADL.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* kName = "enum";
  static Json encode(const E& v, const Registry&) {
    const auto names = enumNames(E{});
    const auto i = static_cast<size_t>(v);
    if (i < names.size()) return std::string(names[i]);
    return static_cast<int>(v);
  }
  static DecodeResult decode(E& out, const Json& j, DecodeContext&) {
    const auto names = enumNames(E{});
    if (j.is_string()) {
      const auto s = j.get<std::string>();
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) {
          out = static_cast<E>(i);
          return {};
        }
      return fail("unknown value \"" + s + "\"");
    }
    if (j.is_number_integer()) {
      // Only the values that have a name: the game switches over them.
      // The parser reads every integer from 0 up as unsigned.
      if (!j.is_number_unsigned() || j.get<unsigned long long>() >= names.size())
        return fail("value " + j.dump() + " is out of range 0 to " +
                    std::to_string(names.size() - 1));
      out = static_cast<E>(j.get<unsigned long long>());
      return {};
    }
    return fail("expected a name or an integer");
  }
};

template <class T>
struct Codec<CompRef<T>> {
  static constexpr const char* kName = "component";
  static Json encode(const CompRef<T>& v, const Registry& r) {
    if (!v.isSet()) return nullptr;
    return encodeComponentRef(v.objectRef(), registeredName(r, typeid(T)));
  }
  static DecodeResult decode(CompRef<T>& out, const Json& j, DecodeContext& c) {
    if (j.is_null()) {
      out = {};
      return {};
    }
    std::string error;
    SceneObject* object = c.resolver.resolveObject(j, error);
    if (!object) return fail(error);
    T* component = object->get<T>();
    if (!component)
      return fail("object \"" + object->hierarchyPath() + "\" has no " +
                  registeredName(c.registry, typeid(T)));
    out = CompRef<T>(component);
    return {};
  }
};

template <class E>
struct Codec<std::vector<E>> {
  static constexpr const char* kName = "list";
  static Json encode(const std::vector<E>& v, const Registry& r) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(Codec<E>::encode(e, r));
    return out;
  }
  static DecodeResult decode(std::vector<E>& out, const Json& j, DecodeContext& c) {
    if (!j.is_array()) return fail("expected an array");
    std::vector<E> values(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (auto err = Codec<E>::decode(values[i], j[i], c))
        return err->within("/" + std::to_string(i));
    out = std::move(values);
    return {};
  }
};

template <class V>
struct Codec<std::map<std::string, V, std::less<>>> {
  static constexpr const char* kName = "map";
  static Json encode(const std::map<std::string, V, std::less<>>& m, const Registry& r) {
    Json out = Json::object();
    for (const auto& [k, v] : m) out[k] = Codec<V>::encode(v, r);
    return out;
  }
  static DecodeResult decode(std::map<std::string, V, std::less<>>& out, const Json& j,
                             DecodeContext& c) {
    if (!j.is_object()) return fail("expected an object");
    std::map<std::string, V, std::less<>> values;
    for (auto it = j.begin(); it != j.end(); ++it)
      if (auto err = Codec<V>::decode(values[it.key()], it.value(), c))
        return err->within("/" + it.key());
    out = std::move(values);
    return {};
  }
};

// Records with named members: a type opts in with a static `recordFields()` returning a tuple of
// (name, member pointer). Used for small value records such as path nodes.
template <class T>
struct Codec<T, std::void_t<decltype(T::recordFields())>> {
  static constexpr const char* kName = "record";
  static Json encode(const T& v, const Registry& r) {
    Json out = Json::object();
    std::apply(
        [&](auto... f) {
          ((out[f.first] =
                Codec<std::remove_cvref_t<decltype(v.*(f.second))>>::encode(v.*(f.second), r)),
           ...);
        },
        T::recordFields());
    return out;
  }
  static DecodeResult decode(T& out, const Json& j, DecodeContext& c) {
    if (!j.is_object()) return fail("expected an object");
    T value{};
    DecodeResult result;
    std::apply(
        [&](auto... f) {
          (
              [&] {
                if (result) return;
                auto it = j.find(f.first);
                if (it == j.end()) return;  // missing members keep their defaults
                using M = std::remove_cvref_t<decltype(value.*(f.second))>;
                if (auto err = Codec<M>::decode(value.*(f.second), *it, c))
                  result = err->within(std::string("/") + f.first);
              }(),
              ...);
        },
        T::recordFields());
    if (result) return result;
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      std::apply([&](auto... f) { ((known = known || it.key() == f.first), ...); },
                 T::recordFields());
      if (!known) return DecodeError{"/" + it.key(), "unknown member"};
    }
    out = std::move(value);
    return {};
  }
};

}  // namespace platform
