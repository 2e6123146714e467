#pragma once
// Device services: keeping the screen awake, external links, quitting.

#include "platform/core/Events.h"
#include "platform/core/Log.h"

#include <string>
#include <string_view>

namespace platform {

enum class ScreenSleep { System, Never };

class Device {
 public:
  // `launchLinks`: hand links to the desktop's opener (the window); the console only records.
  Device(Events& events, Log& log, bool launchLinks)
      : events_(events), log_(log), launchLinks_(launchLinks) {}

  void setScreenSleep(ScreenSleep s) { screenSleep_ = s; }
  ScreenSleep screenSleep() const { return screenSleep_; }

  // Only plain https:// addresses are opened, by running the opener directly (no shell).
  bool openLink(std::string_view url);
  static bool isSafeLink(std::string_view url);

  void quit();
  bool quitRequested() const { return quitRequested_; }

 private:
  // Hands a checked address to the desktop's opener, or to the browser as a new tab.
  bool launch(const std::string& address);

  Events& events_;
  Log& log_;
  bool launchLinks_;
  ScreenSleep screenSleep_ = ScreenSleep::System;
  bool quitRequested_ = false;
};

}  // namespace platform
