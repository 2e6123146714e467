#pragma once
// What the console drives: one running application, headless or inside the window. The
// console never owns the application, so a relaunch can replace it underneath.

#include "platform/runtime/Application.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace app {

class AppHost {
 public:
  virtual ~AppHost();

  virtual platform::Application& app() = 0;
  // One frame of `dt` real seconds; the window also draws it.
  virtual void runFrame(double dt) = 0;
  // Ends the application (saving unless `save` is false) and starts a fresh one from the
  // loading scene with the same configuration. Returns why the save failed, when it did.
  [[nodiscard]] virtual std::optional<std::string> relaunch(bool save) = 0;
  // Saves the next drawn frame as a PNG; the error when that cannot be done.
  virtual std::optional<std::string> screenshot(const std::string& file);
  // The screen that taps land on: its size, and what covers the whole of it now, if anything.
  virtual glm::vec2 tapScreen() const;
  virtual std::optional<std::string> screenCovered() const;
  // From the next frame on, the player's car is driven by the autopilot (or no longer).
  virtual std::optional<std::string> setAutopilot(bool on);
  bool autopilot() const { return autopilot_; }
  // One frame as the console runs it: the autopilot engaged as asked, then runFrame.
  void frame(double dt);

 private:
  bool autopilot_ = false;
  bool releasePending_ = false;
};

}  // namespace app
