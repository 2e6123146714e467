/*
 * Sorts each SDL event to the game's Input, the screen's pointer and focus handling, the window or
 * the list of pads, and notes on the way whether touch or a pad is in use. Keys and back() press
 * into Input as events arrive, while sticks, triggers and touch pedals are polled by
 * applyAnalog(), which has to run before each frame that reads them.
 */
#include "platform/shell/input/InputRouter.h"

#include "platform/runtime/Application.h"
#include "platform/shell/input/KeyMap.h"
#include "platform/shell/screen/GameScreen.h"
#include "platform/shell/window/Window.h"

namespace platform::shell {

namespace {

constexpr const char* kCameraOperation = "ChangeCamera";
// Stands in the pointer's id where a finger gives its fingerId, so that mouse and fingers go
// through the same screen calls.
constexpr int64_t kMouse = -1;

glm::vec2 windowSize(const Window& window) {
  return glm::vec2(window.size());
}

Pointer fingerPointer(const SDL_TouchFingerEvent& f, glm::vec2 size) {
  return {static_cast<int64_t>(f.fingerId), glm::vec2(f.x, f.y) * size, true};
}

bool fromTouch(Uint32 which) {
  return which == SDL_TOUCH_MOUSEID;
}

}  // namespace

void InputRouter::handle(const SDL_Event& event, Application& app, GameScreen& screen,
                         Window& window) {
  const glm::vec2 size = windowSize(window);
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.noteResized();
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) screen.mouseLeft();
      // A key let go while another window has the focus sends no key-up here and would otherwise
      // stay held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.input().releaseAll();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(event.key, app, screen, window);
      break;
    // Touch screens also send mouse events of their own; the finger events are the real ones.
    case SDL_MOUSEMOTION:
      if (fromTouch(event.motion.which)) break;
      // Moving the mouse ends touch mode but leaves pad mode alone; that takes a left click or a
      // finger going down.
      screen.setTouchMode(false);
      screen.pointerMove({kMouse, {event.motion.x, event.motion.y}, false});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (fromTouch(event.button.which) || event.button.button != SDL_BUTTON_LEFT) break;
      screen.setTouchMode(false);
      screen.setPadMode(false);
      const Pointer p{kMouse, {event.button.x, event.button.y}, false};
      if (event.type == SDL_MOUSEBUTTONDOWN)
        screen.pointerDown(app, p, size);
      else
        screen.pointerUp(app, p, size);
      break;
    }
    case SDL_FINGERDOWN:
      screen.setTouchMode(true);
      screen.setPadMode(false);
      screen.pointerDown(app, fingerPointer(event.tfinger, size), size);
      break;
    case SDL_FINGERMOTION:
      screen.pointerMove(fingerPointer(event.tfinger, size));
      break;
    case SDL_FINGERUP:
      screen.pointerUp(app, fingerPointer(event.tfinger, size), size);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device SDL puts a device index in this field, for a removed one an instance
      // id, which is why the two calls take different types.
      pads_.added(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.removed(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      padButton(event.cbutton, app, screen, size);
      break;
    default:
      break;
  }
}

void InputRouter::key(const SDL_KeyboardEvent& e, Application& app, GameScreen& screen,
                      Window& window) {
  const std::optional<Key> k = keyFor(e.keysym.scancode);
  if (!k) return;
  Input& input = app.input();
  // Releases are passed on before anything else, so they never change the touch mode or set off a
  // shortcut.
  if (e.type == SDL_KEYUP) {
    input.release(*k);
    return;
  }
  screen.setTouchMode(false);
  // Auto-repeat stops here; otherwise holding F11 would keep flipping full screen and holding C
  // would keep clicking the camera button.
  if (e.repeat) return;
  switch (*k) {
    case Key::F11:
      window.setFullscreen(!window.fullscreen());
      break;
    case Key::Escape:
      back(app, screen);
      // Returns rather than breaks because back() presses Escape itself, and only if no advert was
      // closed; falling through would send the game an Escape that the advert had already used up.
      return;
    case Key::C:
      screen.clickButtonFor(app, kCameraOperation, windowSize(window));
      break;
    default:
      break;
  }
  input.press(*k);
}

void InputRouter::back(Application& app, GameScreen& screen) {
  if (!screen.closeAdvert()) app.input().press(Key::Escape);
}

void InputRouter::padButton(const SDL_ControllerButtonEvent& e, Application& app,
                            GameScreen& screen, glm::vec2 size) {
  screen.setTouchMode(false);
  screen.setPadMode(true);
  switch (e.button) {
    case SDL_CONTROLLER_BUTTON_A:
      screen.pressFocused(app, size);
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_BACK:
      back(app, screen);
      break;
    case SDL_CONTROLLER_BUTTON_Y:
      screen.clickButtonFor(app, kCameraOperation, size);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      // Directions are in screen terms, with y growing downwards, so up is -1.
      screen.moveFocus(app, {0, -1}, size);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      screen.moveFocus(app, {0, 1}, size);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      screen.moveFocus(app, {-1, 0}, size);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      screen.moveFocus(app, {1, 0}, size);
      break;
    default:
      break;
  }
}

// Replaces the whole analogue state on each call, so nothing is left over from the previous frame.
// With no pad in use and no touch driving, a default AnalogInput goes in.
void InputRouter::applyAnalog(Application& app, const GameScreen& screen, glm::vec2 size) const {
  AnalogInput analog = pads_.read();
  if (!analog.active) analog = screen.touchDriving(size).value_or(AnalogInput{});
  app.input().analog() = analog;
}

}  // namespace platform::shell
