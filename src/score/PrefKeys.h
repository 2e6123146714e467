#pragma once
// Every key the game keeps in the preferences store, with the default each reader uses and, for
// the keys that count points, levels or jeeps, the range their values lie in. No key string is
// written anywhere else in the code.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace game::keys {

struct Key {
  std::string_view name;
  int32_t defaultValue;
  int32_t lowest = std::numeric_limits<int32_t>::min();
  int32_t highest = std::numeric_limits<int32_t>::max();

  // A stored value, or a sum of points, held within the range: nothing that reads it can
  // overflow or index past a list.
  constexpr int32_t clamp(int64_t value) const {
    return static_cast<int32_t>(std::clamp<int64_t>(value, lowest, highest));
  }
};

inline constexpr int32_t kMaxPoints = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kLevels = 15;
inline constexpr int32_t kJeeps = 5;

inline constexpr Key kTotalScore{"totalscore", 0, 0, kMaxPoints};  // total points
inline constexpr Key kOneTime{"onetimea", 0};                      // 2 once the one-time step ran
inline constexpr int32_t kOneTimeFrameDefault = 9;                 // what the per-frame check reads
inline constexpr int32_t kOneTimeDone = 2;
inline constexpr Key kBestScore{"scorepref", 0, 0, kMaxPoints};   // best score
inline constexpr Key kLevelLocked{"LevelLOcked", 0, 1, kLevels};  // highest open level
inline constexpr Key kLockLevel{"LockLevel", 0, 1, kJeeps};       // highest owned jeep
inline constexpr Key kSelectedLevels{"Selectedlevels", 0, 1,
                                     kLevels};  // level of the last race set-up
inline constexpr Key kSelectedPlayerCar{"SelectedPlayerCar", 0, 1, kJeeps};  // selected jeep
inline constexpr Key kOnRestart{"onrestart1", 0};  // 1 while a restart is pending
inline constexpr Key kLevel{"level", 1};           // `levels` at start-up
inline constexpr Key kSound{"sound", 1};           // 1 = sound on
inline constexpr Key kMusic{"music", 1};           // 1 = music on

// The best finish time of each level, in milliseconds; absent until the level is first finished.
inline constexpr int32_t kMaxFinishMillis = 60 * 60 * 1000;
inline constexpr std::array<std::string_view, kLevels> kBestTimeNames{
    "besttime1",  "besttime2",  "besttime3",  "besttime4",  "besttime5",
    "besttime6",  "besttime7",  "besttime8",  "besttime9",  "besttime10",
    "besttime11", "besttime12", "besttime13", "besttime14", "besttime15"};
// Level n from 1 to 15.
constexpr Key bestTime(int32_t level) {
  return {kBestTimeNames[static_cast<size_t>(level - 1)], 0, 1, kMaxFinishMillis};
}

inline constexpr std::array kAll{
    kTotalScore,        kOneTime,   kBestScore, kLevelLocked, kLockLevel, kSelectedLevels,
    kSelectedPlayerCar, kOnRestart, kLevel,     kSound,       kMusic};

}  // namespace game::keys
