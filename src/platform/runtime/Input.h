#pragma once
// Keys that went down in this frame and keys held, plus the analogue driving inputs that the
// window fills from a gamepad or touch controls.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class Key : uint8_t { Escape, Up, Down, Left, Right, W, A, S, D, Space, C, Enter, F11, Count };

std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);
// Key code of the platform's back key (Escape).
constexpr int kBackKeyCode = 27;

struct AnalogInput {
  float throttle = 0.0f;  // 0..1
  float brake = 0.0f;     // 0..1
  float steer = 0.0f;     // -1..1 (left negative)
  bool handbrake = false;
  bool active = false;  // a gamepad or touch control is being used
};

class Input {
 public:
  // Frame boundary: what went down during the last frame is forgotten.
  void beginFrame() {
    down_ = pressedSinceLastFrame_;
    pressedSinceLastFrame_ = {};
  }
  void press(Key k) {
    pressedSinceLastFrame_[index(k)] = true;
    held_[index(k)] = true;
  }
  void release(Key k) { held_[index(k)] = false; }
  void setHeld(Key k, bool held) { held_[index(k)] = held; }
  void releaseAll() { held_ = {}; }

  bool wentDown(Key k) const { return down_[index(k)]; }
  bool held(Key k) const { return held_[index(k)]; }
  bool backKeyDown() const { return wentDown(Key::Escape); }

  AnalogInput& analog() { return analog_; }
  const AnalogInput& analog() const { return analog_; }

 private:
  static size_t index(Key k) { return static_cast<size_t>(k); }
  using Flags = std::array<bool, static_cast<size_t>(Key::Count)>;
  Flags pressedSinceLastFrame_{};
  Flags down_{};
  Flags held_{};
  AnalogInput analog_;
};

}  // namespace platform
