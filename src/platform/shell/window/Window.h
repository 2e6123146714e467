#pragma once
// The SDL window with its OpenGL 3.3 core context. SDL is started with the window and shut
// down with it.

#include "platform/shell/gl/FrameFences.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace platform::shell {

struct WindowSetup {
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  bool vsync = true;
  // Whether an invisible (offscreen) window will do: true for scripts and benchmarks; a
  // player's window needs a real display.
  bool offscreenAllowed = false;
  // Drawn at the display's full pixel density; a web page sets its canvas's pixels itself.
  bool highDpi = true;
};

class Window {
 public:
  // The window, or nullptr with the reason in `error` (no display, no OpenGL 3.3).
  static std::unique_ptr<Window> open(const WindowSetup& setup, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  glm::ivec2 size() const;          // in window coordinates (the pointer's)
  glm::ivec2 drawableSize() const;  // in pixels
  // Shows the frame and waits until it is drawn: one frame in flight at most.
  void present();
  // Wall-clock seconds of the last present: handing the frame over, and waiting until it is
  // drawn.
  struct PresentCost {
    double swap = 0.0;
    double wait = 0.0;
  };
  const PresentCost& lastPresent() const { return lastPresent_; }
  // Waits until everything drawn so far is done (for timing).
  void finish();

  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);
  // The size the window has when it is not full screen, kept across full-screen spells.
  glm::ivec2 windowedSize() const { return windowedSize_; }
  void noteResized();

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<FrameFences> fences_;  // made with the context, gone before it
  bool fullscreen_ = false;
  glm::ivec2 windowedSize_{1280, 720};
  PresentCost lastPresent_;
};

}  // namespace platform::shell
