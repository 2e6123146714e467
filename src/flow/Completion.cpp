// GUIManager: completing a level in two stages, and the level-complete panel's controls.

#include "flow/FlowActions.h"
#include "flow/GUIManager.h"
#include "platform/core/Math.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/VehicleController.h"
#include "score/Prefs.h"
#include "score/ScoreManager.h"
#include "score/StaticClass.h"
#include "world/Changecam.h"

#include <algorithm>

namespace game {

namespace {
constexpr int32_t kFinishCameras = 5;
constexpr float kSecondStageDelay = 2.0f;
constexpr float kCompletionPoints = 750.0f;
constexpr float kAdvertPoints = 300.0f;
}  // namespace

void GUIManager::levelcomplwtwspeeb() {
  // One completion per load of the game scene: a later checkpoint step or a second finish
  // contact must not score the run again.
  if (completionStarted_) return;
  completionStarted_ = true;
  // Taken now because the panel shows it two seconds later, and the finish time must not depend on
  // what the race clock does meanwhile.
  finishSeconds_ = elapsedSeconds();
  // Starts the finish drift, which tests this flag; the second stage clears it.
  iscompletetest = true;
  setActive(GamePlayObjects, false);
  if (Changecam* cams = Changecam::Instance(app())) cams->camIndex = kFinishCameras;
  for (int i = 0; i < 3; ++i) setActive(platform::entry(allcames, i), false);
  for (const ObjectRef* cam :
       {&camcomplete, &camcomplete2, &camcomplete3, &camcomplete4, &camcomplete5})
    setActive(*cam, true);
  // The second stage is asked for by its registered name, so a rename must change this string and
  // the one in describe() together.
  schedule("levelcomplwtwspeebss", kSecondStageDelay);
}

void GUIManager::levelcomplwtwspeebss() {
  iscompletetest = false;
  if (auto* player = scene().findWithTag("Player"))
    if (auto* vehicle = player->get<platform::VehicleController>()) vehicle->switchedOn = false;
  setSoundState(app(), 0);
  if (iscomplete) {
    iscomplete = false;
    freezeNextFrame();
  }
  // A reference, so the bonus is added to the shared run score itself.
  float& runScore = StaticClass::Score(app());
  runScore += kCompletionPoints;
  ScoreManager* scores = ScoreManager::Instance(app());
  if (scores) {
    // Summed in 64 bits, so a large total cannot overflow before it is clamped. A run of 400.5
    // points becomes 1150.5 with the bonus, and a total of 2000 becomes 3150.
    scores->totalscore =
        keys::kTotalScore.clamp(int64_t{scores->totalscore} + platform::truncateToInt(runScore));
    scores->score = read(prefs(), keys::kBestScore);
    // Strictly greater: equalling the old best leaves it as it is.
    const bool newBest = runScore > static_cast<float>(scores->score);
    const int32_t best = newBest ? platform::truncateToInt(runScore) : scores->score;
    if (newBest) store(prefs(), keys::kBestScore, best);
    if (auto* label = scores->Bestscore.get()) label->text = std::to_string(best);
    store(prefs(), keys::kTotalScore, scores->totalscore);
  }
  showFinishTimes();
  prefs().save();
  setState(MainStates::LEVELCOMPLETE);
  // Finishing level 3 with 7 stored keeps 7, as max(7, 4); finishing level 7 then stores 8. Level
  // 15 has no successor, so the game scene is loaded again instead.
  if (levels >= 1 && levels <= 14) {
    // Replaying an earlier level never locks levels that are open already.
    const int32_t open = std::max(read(prefs(), keys::kLevelLocked), levels + 1);
    store(prefs(), keys::kLevelLocked, open);
  } else if (levels == 15) {
    requestLoad("GameScene");
  }
  islevelselection(app()) = true;
}

void GUIManager::NextLevelplay() {
  requestLoad("GameScene");
  setState(MainStates::LEVELS);
  setTimeScale(1.0f);
  log().info("hi I am here");
}

void GUIManager::Scoreads() {
  StaticClass::Score(app()) += kAdvertPoints;
}

}  // namespace game
