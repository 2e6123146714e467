/*
 * Turns seconds into whole milliseconds once, then shows them as text or weighs them against the
 * level's stored best.
 */
#include "flow/RaceTimes.h"

#include "score/Prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {
// Clamping comes before the conversion, so a huge time cannot overflow the integer.
int32_t toMillis(float seconds) {
  const double clamped =
      std::clamp(static_cast<double>(seconds), 0.0, keys::kMaxFinishMillis / 1e3);
  return static_cast<int32_t>(std::lround(clamped * 1000.0));
}
}  // namespace

std::string raceTimeText(float seconds) {
  // The last digit is dropped, not rounded: 67359 ms gives 6735 hundredths, read as "1:07.35".
  const int32_t hundredths = toMillis(seconds) / 10;
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                hundredths % 100);
  return text;
}

FinishRecord recordFinish(platform::PrefsStore& prefs, int32_t level, float seconds) {
  FinishRecord record;
  record.millis = toMillis(seconds);
  record.bestMillis = record.millis;
  record.newBest = true;
  if (level < 1 || level > keys::kLevels) return record;
  const keys::Key key = keys::bestTime(level);
  // An equal time keeps the stored record and does not count as a new best.
  if (has(prefs, key) && read(prefs, key) <= record.millis) {
    record.bestMillis = read(prefs, key);
    record.newBest = false;
    return record;
  }
  store(prefs, key, key.clamp(record.millis));
  return record;
}

}  // namespace game
