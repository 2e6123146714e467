#pragma once
// The arguments of one console line, read with clear messages for what is missing or of the
// wrong type. Every reader throws ConsoleError.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace app {

class CommandArgs {
 public:
  using Json = nlohmann::json;
  explicit CommandArgs(const Json& line) : line_(line) {}

  const Json* find(std::string_view key) const;
  const Json& required(std::string_view key) const;

  std::string string(std::string_view key) const;
  std::optional<std::string> optionalString(std::string_view key) const;
  bool boolean(std::string_view key) const;
  bool booleanOr(std::string_view key, bool fallback) const;
  double numberOr(std::string_view key, double fallback) const;
  long long integerOr(std::string_view key, long long fallback) const;
  long long integer(std::string_view key) const;

 private:
  [[noreturn]] static void wrongType(std::string_view key, std::string_view expected);
  static long long asInteger(const Json& value, std::string_view key);

  const Json& line_;
};

}  // namespace app
