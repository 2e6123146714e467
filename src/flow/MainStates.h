#pragma once
// The main states of the game scene; every screen belongs to one.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

enum class MainStates : int32_t {
  MENU,
  LEVELS,
  GAME,
  GAMEOVER,
  LEVELCOMPLETE,
  PAUSE,
  HOWTOPLAY,
  QUIT
};

inline std::span<const std::string_view> enumNames(MainStates) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "MENU", "LEVELS", "GAME", "GAMEOVER", "LEVELCOMPLETE", "PAUSE", "HOWTOPLAY", "QUIT"};
  return kNames;
}

}  // namespace game
