#pragma once
// Every frame of a render benchmark's run, with what its time went on (the game's logic, the
// physics, gathering the scene, handing the picture to OpenGL, the UI, the swap and the wait for
// the frame to be drawn) and what happened in it (first sight of a mesh or a terrain, a road
// mask baked, a save, sounds, a panel shown or hidden, how much of the scene was in view), so
// that the worst frames can be told apart from the heavy views.

#include "app/window/WindowHost.h"

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct FrameRecord {
  int index = 0;
  double ms = 0.0;  // from the end of the frame before to the end of this one
  double logic = 0.0, physics = 0.0, gather = 0.0, scene = 0.0, ui = 0.0, swap = 0.0, wait = 0.0;
  double finish = 0.0;  // waiting for the frame to be drawn to its end, when the run does
  platform::shell::RenderWork work;
  size_t uiElements = 0;
  size_t saves = 0;  // of the preferences, written in the frame
  std::string events;
};

class FrameLog {
 public:
  // Call before each frame: notes what later frames are compared with.
  void begin(app::WindowHost& host);
  // Call once the frame is over and timed; `finishMs` of it were spent waiting for the driver
  // to draw it to its end.
  void record(app::WindowHost& host, double ms, double finishMs);

  const std::vector<FrameRecord>& frames() const { return frames_; }
  std::vector<double> milliseconds() const;
  // The median of every part of a frame, then the `worst` slowest frames, slowest first.
  void print(std::FILE* out, int worst) const;

 private:
  void printFirstTimeWork(std::FILE* out) const;

  std::vector<FrameRecord> frames_;
  size_t savesBefore_ = 0;
};

}  // namespace bench
