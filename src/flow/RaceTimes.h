#pragma once
// Times of a run as the player reads them, and the best finish time of each level, kept in the
// preferences store beside the other keys.

#include "platform/prefs/PrefsStore.h"

#include <cstdint>
#include <string>

namespace game {

// "1:07.35": minutes, seconds and hundredths; a negative time reads as zero.
std::string raceTimeText(float seconds);

struct FinishRecord {
  int32_t millis = 0;      // this finish
  int32_t bestMillis = 0;  // the level's best, this finish included
  bool newBest = false;    // this finish set it
};

// Keeps a level's finish: the best time is replaced only by a faster one. A level outside 1 to
// 15 has no key, and its finish is reported as a best of its own without being stored.
FinishRecord recordFinish(platform::PrefsStore& prefs, int32_t level, float seconds);

}  // namespace game
