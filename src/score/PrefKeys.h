#pragma once
// Every key the game keeps in the preferences store, with the default each reader uses.
// No key string is written anywhere else in the code.

#include <cstdint>
#include <string_view>

namespace game::keys {

struct Key {
  std::string_view name;
  int32_t defaultValue;
};

inline constexpr Key kTotalScore{"totalscore", 0};  // total points
inline constexpr Key kOneTime{"onetimea", 0};       // 2 once the one-time step ran
inline constexpr int32_t kOneTimeFrameDefault = 9;  // what the per-frame check reads
inline constexpr int32_t kOneTimeDone = 2;
inline constexpr Key kBestScore{"scorepref", 0};                  // best score
inline constexpr Key kLevelLocked{"LevelLOcked", 0};              // highest open level
inline constexpr Key kLockLevel{"LockLevel", 0};                  // highest owned jeep
inline constexpr Key kSelectedLevels{"Selectedlevels", 0};        // level of the last race set-up
inline constexpr Key kSelectedPlayerCar{"SelectedPlayerCar", 0};  // selected jeep
inline constexpr Key kOnRestart{"onrestart1", 0};                 // 1 while a restart is pending
inline constexpr Key kLevel{"level", 1};                          // `levels` at start-up
inline constexpr Key kSound{"sound", 1};                          // 1 = sound on
inline constexpr Key kMusic{"music", 1};                          // 1 = music on

}  // namespace game::keys
