#pragma once
// Game controllers as they come and go, read as driving input: right trigger throttle, left
// trigger brake, left stick steering, X handbrake.

#include "platform/runtime/Input.h"

#include <SDL_gamecontroller.h>

#include <vector>

namespace platform::shell {

// Stick and trigger travel that counts as nothing, so a resting pad does not drive.
inline constexpr float kDeadZone = 0.15f;
float deadZoned(float value);

class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  void added(int deviceIndex);
  void removed(SDL_JoystickID id);
  // The first pad that is being touched, as driving input (inactive when none is).
  AnalogInput read() const;

 private:
  std::vector<SDL_GameController*> pads_;
};

}  // namespace platform::shell
