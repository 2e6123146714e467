// GUIManager: browsing the five jeeps, buying jeeps 2 to 5 and the garage display.

#include "flow/FlowActions.h"
#include "flow/GUIManager.h"
#include "score/Prefs.h"
#include "score/ScoreManager.h"

#include <algorithm>

namespace game {

namespace {
struct JeepPrice {
  int32_t needed;  // total points needed, at least
  int32_t price;
};

// Jeeps 2 to 5. For jeeps 3 to 5 one point more than the price is needed.
constexpr JeepPrice kPrices[4] = {{2500, 2500}, {5001, 5000}, {7001, 7000}, {10001, 10000}};
}  // namespace

void GUIManager::Next() {
  if (JeepButtonCounter < 1 || JeepButtonCounter > 4) return;
  setActive(platform::entry(grageCarsArray, JeepButtonCounter), true);
  isNext = true;
  ++JeepButtonCounter;
}

void GUIManager::Previous() {
  if (JeepButtonCounter < 2 || JeepButtonCounter > 5) return;
  setActive(platform::entry(grageCarsArray, JeepButtonCounter - 2), true);
  isNext = false;
  --JeepButtonCounter;
}

void GUIManager::buyJeep(int32_t k) {
  const ObjectRef* locks[4] = {&lock2, &lock3, &lock4, &lock5};
  ScoreManager* scores = ScoreManager::Instance(app());
  const auto unlockShown = [&] {
    setActive(*locks[k - 2], false);
    setActive(platform::entry(playlock, k - 2), true);
  };
  // A jeep the stored progress already owns costs nothing, and the stored number never goes
  // down: a lower purchase would lock jeeps that were bought.
  if (read(prefs(), keys::kLockLevel) >= k) {
    unlockShown();
    return;
  }
  const JeepPrice& price = kPrices[k - 2];
  const int32_t total = scores ? scores->totalscore : read(prefs(), keys::kTotalScore);
  if (total < price.needed) {
    setActive(notenoughpoints, true);
    return;
  }
  unlockShown();
  const int32_t left = total - price.price;
  if (scores) scores->totalscore = left;
  store(prefs(), keys::kTotalScore, left);
  store(prefs(), keys::kLockLevel, k);
}

void GUIManager::ok() {
  setActive(notenoughpoints, false);
}

void GUIManager::delayfcu() {
  ScoreManager* scores = ScoreManager::Instance(app());
  if (!scores) return;
  if (auto* label = scores->totalslevel.get()) label->text = pointsText(scores->totalscore);
  if (auto* label = scores->Bestscore1.get()) label->text = std::to_string(scores->totalscore);
}

void GUIManager::totalPointsLabelsStep() {
  ScoreManager* scores = ScoreManager::Instance(app());
  if (!scores) return;
  const std::string text = pointsText(scores->totalscore);
  if (auto* label = scores->totalslevel.get()) label->text = text;
  if (auto* label = scores->Bestscore1.get()) label->text = text;
}

void GUIManager::startUpJeepLocks() {
  const ObjectRef* locks[4] = {&lock2, &lock3, &lock4, &lock5};
  const int32_t owned = read(prefs(), keys::kLockLevel);
  for (int32_t k = 2; k <= 5; ++k)
    if (owned >= k) {
      setActive(*locks[k - 2], false);
      setActive(platform::entry(playlock, k - 2), true);
    }
}

// A jeep left selected while browsing is not raced: start-up falls back to the best owned one.
void GUIManager::startUpSelectedJeep() {
  JeepButtonCounter =
      has(prefs(), keys::kSelectedPlayerCar) ? read(prefs(), keys::kSelectedPlayerCar) : 1;
  if (!ownsJeep(JeepButtonCounter)) JeepButtonCounter = bestOwnedJeep();
  setActive(platform::entry(grageCarsArray, JeepButtonCounter - 1), true);
}

bool GUIManager::ownsJeep(int32_t jeep) const {
  return jeep == 1 || (jeep >= 2 && jeep <= 5 && read(prefs(), keys::kLockLevel) >= jeep);
}

int32_t GUIManager::bestOwnedJeep() const {
  return std::max(1, read(prefs(), keys::kLockLevel));
}

void GUIManager::garageDisplayStep() {
  // A value set from outside (the console) is brought into range before any arithmetic on it.
  JeepButtonCounter = std::clamp(JeepButtonCounter, 1, 5);
  setActive(nextButton, JeepButtonCounter <= 4);
  setActive(previousButton, JeepButtonCounter >= 2);
  // After restoring jeep 5 the model "after" it does not exist: entry() makes that one
  // action do nothing, and the rest of the frame runs.
  setActive(platform::entry(grageCarsArray, isNext ? JeepButtonCounter - 2 : JeepButtonCounter),
            false);
  store(prefs(), keys::kSelectedPlayerCar, JeepButtonCounter);
  if (JeepButtonCounter < 1 || JeepButtonCounter > 5) return;
  for (int i = 0; i < 5; ++i) setActive(platform::entry(selection, i), i == JeepButtonCounter - 1);
  for (int i = 0; i < 6; ++i)
    setActive(platform::entry(playselection, i), i == JeepButtonCounter - 1);
}

}  // namespace game
