#pragma once
// Equality of JSON values as `frame`'s `until` means it: structure as JSON has it, numbers
// by value (1 equals 1.0, and a float field's 0.1 equals 0.1).

#include <nlohmann/json.hpp>

namespace app {

bool jsonEquals(const nlohmann::json& a, const nlohmann::json& b);

}  // namespace app
