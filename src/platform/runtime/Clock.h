#pragma once
// Game time. Frame time = real delta x time scale (as it stands when the frame begins).

#include <cstdint>

namespace platform {

struct Clock {
  double gameTime = 0.0;       // seconds of game time since the application started
  double realTime = 0.0;       // seconds of real time fed to frames
  float frameTime = 0.0f;      // game seconds of the current frame
  float realFrameTime = 0.0f;  // real seconds of the current frame (presentation only)
  float timeScale = 1.0f;
  uint64_t frame = 0;  // number of the current (or last) frame; 0 before the first

  void beginFrame(double realDelta) {
    ++frame;
    realTime += realDelta;
    realFrameTime = static_cast<float>(realDelta);
    frameTime = static_cast<float>(realDelta * static_cast<double>(timeScale));
    gameTime += static_cast<double>(frameTime);
  }
};

}  // namespace platform
