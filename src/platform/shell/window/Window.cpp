/*
 * Brings up SDL, a window and its OpenGL context as one object, and takes them down in reverse
 * order. open() fills a Window in stages; when a later stage fails it returns null and the
 * destructor releases whatever had been reached. From then on present() swaps and waits on the
 * fences, while setFullscreen and noteResized share fullscreen_ and windowedSize_ to bring the
 * window back at its earlier size.
 */
#include "platform/shell/window/Window.h"

#include "platform/core/Stopwatch.h"
#include "platform/shell/gl/Gl.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <cstdlib>
#include <cstring>

namespace platform::shell {

namespace {

constexpr const char* kTitle = "Off-Road Jeep Racing";

// SDL falls back to its offscreen driver when there is no display at all; that only counts
// as a display when it was asked for.
bool displayMissing(bool offscreenAllowed) {
  // Null until SDL's video part is running, so this check has to follow SDL_Init.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  if (!invisible || offscreenAllowed) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !(asked && std::strcmp(asked, driver) == 0);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSetup& setup, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // Created only once SDL_Init has succeeded, because the destructor calls SDL_Quit.
  std::unique_ptr<Window> w(new Window());
  if (displayMissing(setup.offscreenAllowed)) {
    error = "no display to open the window on";
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  // WebGL 2 is OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  // SDL reads these attributes, and the version ones above, when it creates the window and
  // context; set later, they would not affect this window.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (setup.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
  w->windowedSize_ = setup.size;
  w->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                setup.size.x, setup.size.y, flags);
  if (!w->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 (or WebGL 2) context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // The fences and the swap interval both come after the context is made current, since the
  // interval applies to the current context.
  w->fences_ = std::make_unique<FrameFences>();
  SDL_GL_SetSwapInterval(setup.vsync ? 1 : 0);
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  if (setup.fullscreen) w->setFullscreen(true);
  return w;
}

Window::~Window() {
  // Reset by hand, because members are destroyed only after this body, when the context would
  // already be gone.
  fences_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

glm::ivec2 Window::size() const {
  glm::ivec2 s{0};
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 s{0};
#ifdef __EMSCRIPTEN__
  // A page's canvas has the pixels the page gave it, whatever SDL's window thinks.
  emscripten_get_canvas_element_size("#canvas", &s.x, &s.y);
#else
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
#endif
  return s;
}

void Window::present() {
  Stopwatch watch;
  SDL_GL_SwapWindow(window_);
  lastPresent_.swap = watch.lap();
  fences_->frameSubmitted();
  lastPresent_.wait = watch.lap();
}

void Window::finish() {
  glFinish();
}

void Window::setFullscreen(bool on) {
  if (on == fullscreen_) return;
  if (!on) {
    SDL_SetWindowFullscreen(window_, 0);
    // The stored size is asked for again explicitly, so the window does not depend on what the
    // system restores.
    SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
  } else if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    // fullscreen_ stays false here, so a later request tries again instead of returning early.
    return;  // the display cannot; stay in a window
  }
  fullscreen_ = on;
}

void Window::noteResized() {
  // A maximised or full-screen size is not recorded: a 1280x720 window maximised to 1920x1040
  // still has 1280x720 as its windowed size.
  if (!fullscreen_ &&
      !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)))
    windowedSize_ = size();
}

}  // namespace platform::shell
