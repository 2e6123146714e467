#pragma once
// The player's input, from SDL events into the game: keys into Input (held and went-down),
// Escape, a pad's B and Start as the back key; the mouse, fingers and a pad's A and arrows on
// the UI; F11 full screen. C (or a pad's Y) works the camera as the HUD's camera button does:
// the shortcut clicks the visible button bound to "ChangeCamera", so it does only what a tap
// on that button would do, and only when the button is there.

#include "platform/shell/input/Gamepads.h"

#include <SDL_events.h>

#include <glm/glm.hpp>

namespace platform {
class Application;
}

namespace platform::shell {

class GameScreen;
class Window;

class InputRouter {
 public:
  void handle(const SDL_Event& event, Application& app, GameScreen& screen, Window& window);
  // Before each frame: the gamepad while it is used, else the touch controls while shown.
  void applyAnalog(Application& app, const GameScreen& screen, glm::vec2 size) const;
  // The window was asked to close.
  bool closeRequested() const { return closeRequested_; }
  // The back key: closes a full-screen advert, else goes to the game as Escape.
  void back(Application& app, GameScreen& screen);

 private:
  void key(const SDL_KeyboardEvent& e, Application& app, GameScreen& screen, Window& window);
  void padButton(const SDL_ControllerButtonEvent& e, Application& app, GameScreen& screen,
                 glm::vec2 size);

  Gamepads pads_;
  bool closeRequested_ = false;
};

}  // namespace platform::shell
