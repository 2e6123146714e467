// GUIManager: the start countdown ("03", "02", "01", "GO") and the race clock.

#include "flow/FlowActions.h"
#include "flow/GUIManager.h"
#include "platform/core/Math.h"
#include "score/ScoreManager.h"

namespace game {

void GUIManager::startCountdownTextStep() {
  TextLabel* label = starttime.get();
  if (!label) return;
  if (Starttime > 1.0f) label->text = platform::twoDigit(Starttime);
  if (Starttime < 1.0f) label->text = "GO";
  // Has to follow the GO line, which also applies below zero; GO therefore shows only from just
  // under 1 down to 0.
  if (Starttime < 0.0f) label->text.clear();
}

void GUIManager::startCountdownStep() {
  // Outside GAME the countdown holds its value, so a pause does not use it up.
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
      label->text = scores->GetTimeString(platform::truncateToInt(time));
  // Repeats each frame until the splash ends and the state leaves GAME; loseRun keeps the first
  // cause shown.
  if (time <= 0.0f) loseRun(LossCause::Clock);
}

}  // namespace game
