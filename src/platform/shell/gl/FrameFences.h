#pragma once
// Holds the frames in flight to two: after a frame is handed to the driver, waits until the one
// before it is done. Without this a window that is never shown (offscreen) lets the driver
// queue frames without end, and with them their memory. A browser paces its page's frames
// itself, so there it does nothing.

#include "platform/shell/gl/Gl.h"

namespace platform::shell {

class FrameFences {
 public:
  FrameFences() = default;
  ~FrameFences();
  FrameFences(const FrameFences&) = delete;
  FrameFences& operator=(const FrameFences&) = delete;

  // Call once a frame, after it was presented.
  void frameSubmitted();

 private:
#ifndef __EMSCRIPTEN__
  GLsync previous_ = nullptr;
#endif
};

}  // namespace platform::shell
