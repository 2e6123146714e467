/*
 * Turns member pointers and accessor functions into closures stored in a TypeInfo, so that fields
 * can be read, written and resolved without knowing the C++ type. Codec converts the values to and
 * from JSON, and shapeOf picks the kind of field at compile time. The builder only refers to the
 * TypeInfo, which the registry owns. The closures cast Component to T without a check, so a field
 * or operation must be used only on a component of the type it was described for.
 */
#pragma once
// Fluent description of a component type for the registry:
//   registry.add<Deer>("Deer", order).field("speed", &Deer::speed).op<&Deer::Walk>("Walk");

#include "platform/reflect/TypeInfo.h"

#include <type_traits>

namespace platform {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
  using Element = E;
};

template <class T>
struct IsCompRef : std::false_type {};
template <class C>
struct IsCompRef<CompRef<C>> : std::true_type {};

// Looks at the outermost type only: a std::vector<ObjectRef> is a List, and add() calls this again
// on the element type to learn that it holds Object references.
template <class V>
constexpr FieldShape shapeOf() {
  if constexpr (std::is_same_v<V, ObjectRef>)
    return FieldShape::Object;
  else if constexpr (IsCompRef<V>::value)
    return FieldShape::Component;
  else if constexpr (IsVector<V>::value)
    return FieldShape::List;
  else
    return FieldShape::Value;
}

// isSet is kept apart from object, so a caller can tell a reference that was never set from one
// whose target no longer resolves. removedPath is copied only when there is no object. Other value
// types give a default RefTarget.
template <class V>
RefTarget refTargetOf(const V& v) {
  RefTarget t;
  if constexpr (std::is_same_v<V, ObjectRef>) {
    t.isSet = v.isSet();
    t.object = v.get();
    if (!t.object) t.removedPath = v.removedPath();
  } else if constexpr (IsCompRef<V>::value) {
    t.isSet = v.isSet();
    t.component = v.get();
    t.object = t.component ? &t.component->object() : nullptr;
    if (!t.object) t.removedPath = v.objectRef().removedPath();
  }
  return t;
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Members may be declared in a base class of T.
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& field(std::string name, M B::*member) {
    return add(std::move(name), member, false);
  }
  // A private field: visible to the console, not writable.
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& readOnly(std::string name, M B::*member) {
    return add(std::move(name), member, true);
  }

  // Wiring that scene files set and that stays fixed while the game runs (a button's target).
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& sceneField(std::string name, M B::*member) {
    add(std::move(name), member, false);
    // add() has just appended this field, so back() is the one to mark.
    info_.fields.back().sceneOnly = true;
    return *this;
  }

  // A value reached through accessor functions (for example one that clamps what it is given).
  template <class V>
  TypeBuilder& property(std::string name, std::function<V(const T&)> getter,
                        std::function<void(T&, V)> setter = {}) {
    // The shape stays Value and deref stays empty whatever V is, so a property is not followed as
    // a reference or indexed as a list.
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = Codec<V>::kName;
    // Without a setter, set stays an empty std::function, which throws when called, so callers
    // must test it or readOnly first.
    f.readOnly = !setter;
    f.get = [getter](const Component& c, const Registry& r) {
      return Codec<V>::encode(getter(static_cast<const T&>(c)), r);
    };
    if (setter) {
      f.set = [setter](Component& c, const Json& j, DecodeContext& ctx) -> DecodeResult {
        // Decoding into a temporary keeps a value that fails to decode from reaching the setter.
        V value{};
        if (auto err = Codec<V>::decode(value, j, ctx)) return err;
        setter(static_cast<T&>(c), std::move(value));
        return {};
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <auto Fn>
  TypeBuilder& op(std::string name) {
    // Fn is a template argument, so the lambda captures nothing and can convert to the plain
    // function pointer that OpInfo holds.
    info_.ops.push_back({std::move(name), [](Component& c) { (static_cast<T&>(c).*Fn)(); }});
    return *this;
  }

  // `slot` maps the application to the value's storage: [](Application& a) -> bool& {...}
  template <class F>
  TypeBuilder& classField(std::string name, F slot, bool readOnly = false) {
    using V = std::remove_reference_t<std::invoke_result_t<F, Application&>>;
    ClassFieldInfo f;
    f.name = std::move(name);
    f.typeName = Codec<V>::kName;
    f.readOnly = readOnly;
    // slot runs on every access, so the closure keeps no pointer to storage and works with
    // whichever Application it is given. set is filled in even for a readOnly value; only the flag
    // tells callers not to write.
    f.get = [slot](Application& a, const Registry& r) { return Codec<V>::encode(slot(a), r); };
    f.set = [slot](Application& a, const Json& j, DecodeContext& ctx) {
      return Codec<V>::decode(slot(a), j, ctx);
    };
    info_.classFields.push_back(std::move(f));
    return *this;
  }

  TypeBuilder& instance(T* (*getter)(Application&)) {
    info_.instance = [getter](Application& a) -> Component* { return getter(a); };
    return *this;
  }

  TypeBuilder& dynamicFields(DynamicFields d) {
    info_.dynamicFields = std::move(d);
    return *this;
  }

 private:
  template <class M, class B>
  TypeBuilder& add(std::string name, M B::*member, bool readOnly) {
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = Codec<M>::kName;
    f.readOnly = readOnly;
    f.shape = shapeOf<M>();
    f.get = [member](const Component& c, const Registry& r) {
      return Codec<M>::encode(static_cast<const T&>(c).*member, r);
    };
    // Decodes straight into the member and does not look at readOnly or sceneOnly, so whoever
    // calls set has to honour those flags.
    f.set = [member](Component& c, const Json& j, DecodeContext& ctx) {
      return Codec<M>::decode(static_cast<T&>(c).*member, j, ctx);
    };
    if constexpr (IsVector<M>::value) {
      using E = typename IsVector<M>::Element;
      f.elementShape = shapeOf<E>();
      f.size = [member](const Component& c) { return (static_cast<const T&>(c).*member).size(); };
      f.getAt = [member](const Component& c, size_t i, const Registry& r) {
        // at() throws std::out_of_range for a bad index, here and in setAt, so callers compare the
        // index with size() first.
        return Codec<E>::encode((static_cast<const T&>(c).*member).at(i), r);
      };
      f.setAt = [member](Component& c, size_t i, const Json& j, DecodeContext& ctx) {
        return Codec<E>::decode((static_cast<T&>(c).*member).at(i), j, ctx);
      };
      if constexpr (shapeOf<E>() == FieldShape::Object || shapeOf<E>() == FieldShape::Component) {
        f.deref = [member](const Component& c, std::optional<size_t> i) {
          const auto& list = static_cast<const T&>(c).*member;
          // A missing or too large index gives an unset target instead of throwing: in a list of
          // 3, indexes 0 to 2 resolve and 3 does not.
          if (!i || *i >= list.size()) return RefTarget{};
          return refTargetOf(list[*i]);
        };
      }
    } else if constexpr (shapeOf<M>() == FieldShape::Object ||
                         shapeOf<M>() == FieldShape::Component) {
      // A single reference has no elements, so the index is ignored.
      f.deref = [member](const Component& c, std::optional<size_t>) {
        return refTargetOf(static_cast<const T&>(c).*member);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  TypeInfo& info_;
};

}  // namespace platform
