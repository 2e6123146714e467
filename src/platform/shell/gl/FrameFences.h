#pragma once
// Holds the frames in flight to one: after a frame is presented, waits until the driver has
// drawn it. Without this a window that is never shown (offscreen) lets the driver queue frames
// without end, and with them their memory. One, not two: a software rasteriser shares the
// cores with the game, so a frame shaded while the next is submitted only competes with it,
// and the renderer hands an idle rasteriser each frame in parts as it is submitted. A browser
// paces its page's frames itself, so there it does nothing.

#include "platform/shell/gl/Gl.h"

namespace platform::shell {

class FrameFences {
 public:
  FrameFences() = default;
  FrameFences(const FrameFences&) = delete;
  FrameFences& operator=(const FrameFences&) = delete;

  // Call once a frame, after it was presented.
  void frameSubmitted();
};

}  // namespace platform::shell
