#pragma once
// Device services: keeping the screen awake, external links, quitting.

#include "platform/core/Events.h"
#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ScreenSleep { System, Never };

class Device {
 public:
  // `launchLinks`: hand links to the desktop's opener (the window); the console only records.
  Device(Events& events, Log& log, bool launchLinks, std::string opener = "xdg-open")
      : events_(events), log_(log), launchLinks_(launchLinks), opener_(std::move(opener)) {}

  void setScreenSleep(ScreenSleep s) { screenSleep_ = s; }
  ScreenSleep screenSleep() const { return screenSleep_; }

  // Only plain https:// addresses are opened, by running the opener directly (no shell).
  bool openLink(std::string_view url);
  static bool isSafeLink(std::string_view url);

  void quit();
  bool quitRequested() const { return quitRequested_; }

  // Collects the openers that have ended, without waiting for the others: once a frame.
  void reapOpeners();
  size_t openersRunning() const { return openers_.size(); }

 private:
  // Hands a checked address to the desktop's opener, or to the browser as a new tab.
  bool launch(const std::string& address);

  Events& events_;
  Log& log_;
  bool launchLinks_;
  std::string opener_;
  std::vector<int> openers_;  // process ids of openers not yet reaped
  ScreenSleep screenSleep_ = ScreenSleep::System;
  bool quitRequested_ = false;
};

}  // namespace platform
