#pragma once
// The share of the window's resolution the 3D picture is drawn at (the UI is always drawn at
// full resolution). "full" keeps it at 1; "auto" lowers it, in small steps and to no less than
// 0.7, while the frames take longer than 60 a second allows, and raises it again once they
// are well within that.

#include "platform/prefs/DisplayPrefs.h"

namespace platform::shell {

inline constexpr float kLowestRenderScale = 0.7f;

class RenderScale {
 public:
  // After each frame, with how long it took in real seconds.
  void update(RenderScaleMode mode, float frameSeconds);
  float scale() const { return scale_; }

 private:
  float scale_ = 1.0f;
  float averageSeconds_ = 1.0f / 60.0f;
  int framesSinceChange_ = 0;
};

}  // namespace platform::shell
