#pragma once
// What the game tells the store about its own keys: the range each value must lie in. The store
// knows no key by itself; with this it can tell a damaged file from a good one at load.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

struct ValueRange {
  int32_t lowest;
  int32_t highest;
  bool holds(int32_t value) const { return value >= lowest && value <= highest; }
  int32_t clamp(int32_t value) const { return value < lowest ? lowest : std::min(value, highest); }
};

using PrefsSchema = std::map<std::string, ValueRange, std::less<>>;

}  // namespace platform
