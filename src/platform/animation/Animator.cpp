/*
 * Holds an animation's integer parameters by name and lets the registry read and write each one as
 * if it were a field. Game code may add names through setInteger, while the registry's setter
 * accepts only names already in the map.
 */
#include "platform/animation/Animator.h"

namespace platform {

void Animator::describe(Registry& r) {
  DynamicFields parameters;
  parameters.get = [](const Component& c, std::string_view name) -> std::optional<Json> {
    const auto& a = static_cast<const Animator&>(c);
    if (!a.hasParameter(name)) return std::nullopt;
    return Json(a.getInteger(name));
  };
  parameters.set = [](Component& c, std::string_view name, const Json& value) -> DecodeResult {
    auto& a = static_cast<Animator&>(c);
    if (!a.hasParameter(name))
      return fail("Animator has no parameter \"" + std::string(name) + "\"");
    if (!value.is_number_integer()) return fail("expected an integer");
    const long long v = value.get<long long>();
    // The number is read as 64 bits first, so 3000000000 is refused and not wrapped into a
    // negative value.
    if (v < INT32_MIN || v > INT32_MAX) return fail("integer out of 32-bit range");
    a.setInteger(name, static_cast<int32_t>(v));
    return {};
  };
  r.add<Animator>("Animator").field("parameters", &Animator::parameters).dynamicFields(parameters);
}

// The map compares with std::less<>, so the lookup needs no temporary string; one is built only
// for a new name.
void Animator::setInteger(std::string_view name, int32_t value) {
  auto it = parameters.find(name);
  if (it == parameters.end()) {
    parameters.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

int32_t Animator::getInteger(std::string_view name) const {
  auto it = parameters.find(name);
  return it == parameters.end() ? 0 : it->second;
}

}  // namespace platform
