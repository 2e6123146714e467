// GUIManager: the time a run took, and the finish and best times on the level-complete panel.

#include "flow/GUIManager.h"
#include "flow/LevelTimeLimits.h"
#include "flow/RaceTimes.h"

#include <algorithm>

namespace game {

float GUIManager::elapsedSeconds() const {
  if (levels < 1 || levels > 15) return 0.0f;
  const float limit = kTimeLimits[static_cast<size_t>(levels - 1)];
  return std::clamp(limit - time, 0.0f, limit);
}

void GUIManager::showFinishTimes() {
  const FinishRecord record = recordFinish(prefs(), levels, finishSeconds_);
  if (TextLabel* label = finishTime.get()) label->text = raceTimeText(record.millis / 1000.0f);
  if (TextLabel* label = bestTime.get()) label->text = raceTimeText(record.bestMillis / 1000.0f);
  if (TextLabel* label = bestTimeCaption.get())
    label->text = record.newBest ? "New best time!" : "Best time";
}

}  // namespace game
