#pragma once
// One conversation with the console: a line in, exactly one JSON reply line out, whatever
// the line holds. A refused line leaves the game as it was.

#include "app/console/AppHost.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace app {

class ConsoleSession {
 public:
  explicit ConsoleSession(AppHost& host) : host_(host) {}

  // The reply, without a line break: {"ok": true, ...} or {"ok": false, "error": "..."}.
  std::string handle(std::string_view line);
  // `quit` was answered: the driver ends as at the end of its input.
  bool finished() const { return finished_; }

 private:
  nlohmann::json run(std::string_view line);
  nlohmann::json dispatch(const nlohmann::json& request);

  AppHost& host_;
  bool finished_ = false;
};

}  // namespace app
