#pragma once
// The keyboard keys the game knows, by physical position (WASD stays WASD on any layout).

#include "platform/runtime/Input.h"

#include <SDL_scancode.h>

#include <optional>

namespace platform::shell {

std::optional<Key> keyFor(SDL_Scancode code);

}  // namespace platform::shell
