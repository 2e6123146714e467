#include "app/console/AppHost.h"

namespace app {

AppHost::~AppHost() = default;

std::optional<std::string> AppHost::screenshot(const std::string& /*file*/) {
  return "screenshot works only in the window";
}

std::optional<std::string> AppHost::setAutopilot(bool /*on*/) {
  return "the autopilot is not available in this build";
}

}  // namespace app
