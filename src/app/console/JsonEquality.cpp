/*
 * Compares two JSON values by kind: numbers by value with a small tolerance, arrays element by
 * element, objects key by key, and the rest with the library's own equality. The array and object
 * helpers call back into jsonEquals, so the tolerance reaches numbers at any depth.
 */
#include "app/console/JsonEquality.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Game fields are floats; a decimal written by hand differs from its float by at most about
// 6e-8 of its size.
constexpr double kRelativeTolerance = 1e-6;

bool numbersEqual(const nlohmann::json& a, const nlohmann::json& b) {
  // Two integers are compared exactly; converting them to double could make large neighbours look
  // equal.
  if (!a.is_number_float() && !b.is_number_float()) return a == b;
  const double x = a.get<double>();
  const double y = b.get<double>();
  // Also settles equal infinities, whose difference would be NaN and fail the test below.
  if (x == y) return true;
  // The floor of 1 makes the tolerance absolute for small numbers: 0.1 against 0.10000000149
  // differs by about 1.5e-9, well within 1e-6. Near 1000 the allowance grows to about 0.001.
  const double scale = std::max({1.0, std::abs(x), std::abs(y)});
  return std::abs(x - y) <= kRelativeTolerance * scale;
}

bool arraysEqual(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!jsonEquals(a[i], b[i])) return false;
  return true;
}

bool objectsEqual(const nlohmann::json& a, const nlohmann::json& b) {
  // With equal sizes, finding each key of a in b proves that the key sets match, so no second pass
  // over b is needed.
  if (a.size() != b.size()) return false;
  for (auto it = a.begin(); it != a.end(); ++it) {
    auto other = b.find(it.key());
    if (other == b.end() || !jsonEquals(it.value(), *other)) return false;
  }
  return true;
}

}  // namespace

bool jsonEquals(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return numbersEqual(a, b);
  if (a.is_array() && b.is_array()) return arraysEqual(a, b);
  if (a.is_object() && b.is_object()) return objectsEqual(a, b);
  return a == b;
}

}  // namespace app
