/*
 * Keeps totalscore a copy of the stored total, refreshed at start and on each frame, so a change
 * made only to the field is soon overwritten. The same frame update writes the current run's score
 * to whichever of the two labels exist. A marker key in the store limits the one-time step to a
 * single run.
 */
#include "score/ScoreManager.h"

#include "platform/core/Math.h"
#include "score/Prefs.h"
#include "score/StaticClass.h"

namespace game {

using platform::Registry;

void ScoreManager::describe(Registry& r, int order) {
  r.add<ScoreManager>("ScoreManager", order)
      .instance(&ScoreManager::Instance)
      .field("score", &ScoreManager::score)
      .field("DisScore", &ScoreManager::DisScore)
      .field("totalscore", &ScoreManager::totalscore)
      .field("Score", &ScoreManager::Score)
      .field("Bestscore", &ScoreManager::Bestscore)
      .field("Bestscore1", &ScoreManager::Bestscore1)
      .field("totalslevel", &ScoreManager::totalslevel)
      .readOnly("timeString", &ScoreManager::timeString);
}

std::string pointsText(int32_t points) {
  return std::to_string(points) + " $";
}

void ScoreManager::onCreate() {
  platform::registerInstance(*this);
}

void ScoreManager::onStart() {
  loadTotalPoints();
  // With a default of 0 a missing marker doesn't match 9, so on a fresh store the step waits for
  // the first frame update.
  oneTimeCheck(keys::kOneTime.defaultValue);
}

void ScoreManager::onFrame() {
  loadTotalPoints();
  oneTimeCheck(keys::kOneTimeFrameDefault);
  const std::string runScore = platform::twoDigit(StaticClass::Score(app()));
  if (auto* label = DisScore.get()) label->text = runScore;
  if (auto* label = Score.get()) label->text = runScore;
}

void ScoreManager::loadTotalPoints() {
  // A missing key gives 0, and a negative stored total is raised to 0.
  totalscore = read(prefs(), keys::kTotalScore);
}

// Runs once for a store without the marker (a fresh installation): the per-frame read
// defaults to 9, which nothing ever stores.
void ScoreManager::oneTimeCheck(int32_t defaultValue) {
  if (read(prefs(), keys::kOneTime, defaultValue) != keys::kOneTimeFrameDefault) return;
  totalscore = read(prefs(), keys::kTotalScore);
  prefs().save();
  store(prefs(), keys::kOneTime, keys::kOneTimeDone);
}

std::string ScoreManager::GetTimeString(int32_t timeTkn) {
  // The race clock runs below zero during a lost run's splash; it reads as zero then.
  if (timeTkn < 0) timeTkn = 0;
  const int32_t minutes = timeTkn / 60;
  const int32_t seconds = timeTkn % 60;
  const std::string separator = seconds <= 9 ? ":0" : ":";
  // Below ten minutes a zero is put in front: 65 gives "01:05", while 754 gives "12:34" without
  // it.
  const std::string lead = timeTkn < 600 ? "0" : "";
  timeString = lead + std::to_string(minutes) + separator + std::to_string(seconds);
  return timeString;
}

}  // namespace game
