#include "app/console/AppHost.h"

#include "platform/ui/UILayout.h"
#include "platform/vehicle/Autopilot.h"

namespace app {

AppHost::~AppHost() = default;

std::optional<std::string> AppHost::screenshot(const std::string& /*file*/) {
  return "screenshot works only in the window";
}

// Without a window the UI stands on its reference canvas.
glm::vec2 AppHost::tapScreen() const {
  return {platform::kCanvasWidth, platform::kCanvasHeight};
}

std::optional<std::string> AppHost::screenCovered() const {
  return std::nullopt;
}

std::optional<std::string> AppHost::setAutopilot(bool on) {
  releasePending_ = autopilot_ && !on;
  autopilot_ = on;
  return std::nullopt;
}

// Engaged again before every frame, so that it stays on across scene reloads and relaunches.
void AppHost::frame(double dt) {
  if (autopilot_ || releasePending_) {
    platform::Autopilot::engage(app().scene(), autopilot_);
    releasePending_ = false;
  }
  runFrame(dt);
}

}  // namespace app
