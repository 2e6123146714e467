/*
 * Keeps a list of open SDL controllers and reads the first one in use as driving input. The
 * constructor, added() and removed() keep the list in step with what is plugged in; each handle in
 * it is owned here and closed on removal or destruction.
 */
#include "platform/shell/input/Gamepads.h"

#include <algorithm>
#include <cmath>

namespace platform::shell {

namespace {
float axis(SDL_GameController* pad, SDL_GameControllerAxis which) {
  return static_cast<float>(SDL_GameControllerGetAxis(pad, which)) / 32767.0f;
}
}  // namespace

// With a dead zone of 0.15, a value of 0.575 gives 0.425 / 0.85 = 0.5. The cap matters at full
// negative travel, where SDL's -32768 over 32767 is slightly beyond -1.
float deadZoned(float value) {
  const float magnitude = std::abs(value);
  if (magnitude <= kDeadZone) return 0.0f;
  // Rescaled so that full travel is still 1.
  return std::copysign(std::min((magnitude - kDeadZone) / (1.0f - kDeadZone), 1.0f), value);
}

Gamepads::Gamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) added(i);
}

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

void Gamepads::added(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL may also announce pads that the constructor has already opened; the instance id, unlike
  // the device index, identifies the pad, so it is not listed twice.
  for (SDL_GameController* pad : pads_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
  if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_.push_back(pad);
}

void Gamepads::removed(SDL_JoystickID id) {
  std::erase_if(pads_, [id](SDL_GameController* pad) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != id) return false;
    SDL_GameControllerClose(pad);
    return true;
  });
}

AnalogInput Gamepads::read() const {
  for (SDL_GameController* pad : pads_) {
    AnalogInput a;
    a.throttle = deadZoned(std::max(axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.0f));
    a.brake = deadZoned(std::max(axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.0f));
    a.steer = deadZoned(axis(pad, SDL_CONTROLLER_AXIS_LEFTX));
    a.handbrake = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_X) != 0;
    a.active = a.throttle > 0.0f || a.brake > 0.0f || a.steer != 0.0f || a.handbrake;
    // Pads are not merged: the first in list order with any input past the dead zone supplies all
    // the values.
    if (a.active) return a;
  }
  return {};
}

}  // namespace platform::shell
