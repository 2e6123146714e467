// GUIManager: the start countdown ("03", "02", "01", "GO") and the race clock.

#include "flow/FlowActions.h"
#include "flow/GUIManager.h"
#include "platform/core/Math.h"
#include "score/ScoreManager.h"

#include <cmath>

namespace game {

namespace {
// The clock as a whole number of seconds, the fraction dropped (59.9 gives 59, -0.5 gives 0).
int32_t wholeSeconds(float seconds) {
  if (!(std::abs(seconds) < 2.0e9f)) return seconds > 0.0f ? INT32_MAX : 0;
  return static_cast<int32_t>(seconds);
}
}  // namespace

void GUIManager::startCountdownTextStep() {
  TextLabel* label = starttime.get();
  if (!label) return;
  if (Starttime > 1.0f) label->text = platform::twoDigit(Starttime);
  if (Starttime < 1.0f) label->text = "GO";
  if (Starttime < 0.0f) label->text.clear();
}

void GUIManager::startCountdownStep() {
  if (state() == MainStates::GAME) Starttime -= frameTime();
}

void GUIManager::raceClockStep() {
  if (state() != MainStates::GAME) {
    setActive(pannell, true);
    return;
  }
  setActive(pannell, false);
  time -= frameTime();
  if (TextLabel* label = timer.get())
    if (ScoreManager* scores = ScoreManager::Instance(app()))
      label->text = scores->GetTimeString(wholeSeconds(time));
  if (time <= 0.0f) Gameover();
}

}  // namespace game
