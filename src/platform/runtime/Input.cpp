/*
 * Converts between keys and their text names through one table in the order of the Key
 * enumeration, so a key's number is its index.
 */
#include "platform/runtime/Input.h"

namespace platform {

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "Escape", "Up", "Down", "Left", "Right", "W", "A", "S", "D", "Space", "C", "Enter", "F11"};
}

std::optional<Key> keyFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view keyName(Key key) {
  return kNames[static_cast<size_t>(key)];
}

}  // namespace platform
