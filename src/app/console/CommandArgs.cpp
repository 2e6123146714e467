/*
 * Reads typed values out of the JSON object of one console line. The plain readers go through
 * required() and throw when the key is missing; the optional and fallback readers give way only
 * when the key is absent, so a value of the wrong type still throws. The line is held by reference
 * and must outlive this object.
 */
#include "app/console/CommandArgs.h"

#include "app/console/ConsoleError.h"

#include <cmath>
#include <limits>

namespace app {

// The pointer leads into the line itself. A key whose value is null counts as present, so it fails
// the type checks instead of taking a fallback.
const CommandArgs::Json* CommandArgs::find(std::string_view key) const {
  auto it = line_.find(key);
  return it == line_.end() ? nullptr : &*it;
}

const CommandArgs::Json& CommandArgs::required(std::string_view key) const {
  if (const Json* value = find(key)) return *value;
  throw ConsoleError("missing argument \"" + std::string(key) + "\"");
}

void CommandArgs::wrongType(std::string_view key, std::string_view expected) {
  throw ConsoleError("argument \"" + std::string(key) + "\" must be " + std::string(expected));
}

std::string CommandArgs::string(std::string_view key) const {
  const Json& value = required(key);
  if (!value.is_string()) wrongType(key, "a string");
  return value.get<std::string>();
}

std::optional<std::string> CommandArgs::optionalString(std::string_view key) const {
  if (!find(key)) return std::nullopt;
  return string(key);
}

bool CommandArgs::boolean(std::string_view key) const {
  const Json& value = required(key);
  if (!value.is_boolean()) wrongType(key, "true or false");
  return value.get<bool>();
}

bool CommandArgs::booleanOr(std::string_view key, bool fallback) const {
  return find(key) ? boolean(key) : fallback;
}

// Integers pass as numbers too: 1 is read as 1.0.
double CommandArgs::numberOr(std::string_view key, double fallback) const {
  const Json* value = find(key);
  if (!value) return fallback;
  if (!value->is_number()) wrongType(key, "a number");
  return value->get<double>();
}

long long CommandArgs::asInteger(const Json& value, std::string_view key) {
  // The library keeps non-negative parsed integers as unsigned, so they are checked against the
  // signed maximum first: 9223372036854775808 is refused, where the cast would turn it negative.
  if (value.is_number_unsigned()) {
    if (value.get<unsigned long long>() >
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      wrongType(key, "a smaller integer");
    return static_cast<long long>(value.get<unsigned long long>());
  }
  // A number written as 3.0 is stored as floating point and is refused here, even though its value
  // is whole.
  if (!value.is_number_integer()) wrongType(key, "an integer");
  return value.get<long long>();
}

long long CommandArgs::integerOr(std::string_view key, long long fallback) const {
  const Json* value = find(key);
  return value ? asInteger(*value, key) : fallback;
}

long long CommandArgs::integer(std::string_view key) const {
  return asInteger(required(key), key);
}

}  // namespace app
