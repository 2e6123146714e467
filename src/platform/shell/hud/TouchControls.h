#pragma once
// On-screen driving controls for touch screens: steering buttons bottom left, brake, throttle
// and handbrake bottom right. Fingers resting on them make the analogue input the game reads.

#include "platform/runtime/Input.h"
#include "platform/shell/ui/FontSet.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <map>

struct ImDrawList;

namespace platform::shell {

class TouchControls {
 public:
  enum class Control { SteerLeft, SteerRight, Brake, Throttle, Handbrake, Count };
  using Layout = std::array<glm::vec4, static_cast<size_t>(Control::Count)>;

  static Layout layout(glm::vec2 screen);
  // The text drawn on a control ("GAS").
  static const char* caption(Control c);
  // True when the point is on one of the controls (then it is no tap on the UI below).
  static bool onControl(const Layout& layout, glm::vec2 point);

  void fingerDown(int64_t finger, glm::vec2 point) { fingers_[finger] = point; }
  void fingerMove(int64_t finger, glm::vec2 point);
  void fingerUp(int64_t finger) { fingers_.erase(finger); }
  void releaseAll() { fingers_.clear(); }

  // What the fingers on the controls ask for; a finger may slide from one control to another.
  AnalogInput analog(glm::vec2 screen) const;
  void draw(ImDrawList& list, const FontSet& fonts, glm::vec2 screen) const;

 private:
  bool pressed(const Layout& layout, Control c) const;

  std::map<int64_t, glm::vec2> fingers_;
};

}  // namespace platform::shell
