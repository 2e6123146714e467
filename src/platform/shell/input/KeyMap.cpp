/*
 * Maps SDL scancodes to the game's keys and gives nullopt for the rest, which makes InputRouter
 * drop the event before it has any effect.
 */
#include "platform/shell/input/KeyMap.h"

namespace platform::shell {

std::optional<Key> keyFor(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    // The back button of Android devices arrives as this code.
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_C:
      return Key::C;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys become one Key, so the game cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_F11:
      return Key::F11;
    default:
      return std::nullopt;
  }
}

}  // namespace platform::shell
