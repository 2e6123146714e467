// GUIManager: a lost run's splash, the game-over panel, continue and restart.

#include "flow/FlowActions.h"
#include "flow/GUIManager.h"
#include "platform/services/Adverts.h"
#include "score/Prefs.h"
#include "track/Colliderrrrrover.h"

namespace game {

namespace {
constexpr float kContinueDelay = 5.0f;
constexpr float kRestartDelay = 0.5f;
}  // namespace

// Only raises the splash and sets the flag; gameOverSplashStep does the counting and ends in
// overrring. A repeated call during the splash does not restart the count, because timerss is left
// alone.
void GUIManager::Gameover() {
  setActive(LostSPlash, true);
  ovee = true;
}

void GUIManager::loseRun(LossCause cause) {
  // The panel tells the loss that started the splash; another one while it counts changes nothing.
  if (!ovee)
    if (TextLabel* label = youLose.get()) label->text = lossText(cause);
  Gameover();
}

// Counts down from the 3.0 that overrring leaves in timerss. The cast cuts off the fraction, so
// 2.9 shows as 2, and the splash ends once the value drops below 1.
void GUIManager::gameOverSplashStep() {
  if (!ovee) return;
  timerss -= frameTime();
  if (auto* label = LostSPlashTime.get()) label->text = std::to_string(static_cast<int>(timerss));
  if (timerss < 1.0f) overrring();
}

void GUIManager::overrring() {
  // timerss is shared with the splash into the level panel, so it is refilled here for whichever
  // splash comes next.
  timerss = 3.0f;
  ovee = false;
  setSoundState(app(), 0);
  setActive(LostSPlash, false);
  setState(MainStates::GAMEOVER);
  // Limits the advert and the freeze to one per loss; cint sets the flag again when the run
  // continues.
  if (isgameover) {
    adverts().showInterstitial();
    isgameover = false;
    freezeNextFrame();
  }
}

void GUIManager::RewardedVideo() {
  adverts().showRewardedVideo();
}

// The state stays GAMEOVER until cint runs, so the race clock does not count during the loading
// screen.
void GUIManager::contin() {
  withdrawFreezes();
  setActive(platform::entry(opponentcars, 0), false);
  setActive(platform::entry(opponentcars, 1), false);
  if (Colliderrrrrover* car = Colliderrrrrover::Instance(app())) car->congame();
  setActive(isloading, true);
  setTimeScale(1.0f);
  schedule("cint", kContinueDelay);
}

void GUIManager::cint() {
  setState(MainStates::GAME);
  isgameover = true;
  setActive(isloading, false);
  setActive(platform::entry(opponentcars, 0), true);
  setActive(platform::entry(opponentcars, 1), true);
  setSoundState(app(), 1);
}

void GUIManager::OnRestart() {
  withdrawFreezes();
  setTimeScale(1.0f);
  schedule("OnRestarttime", kRestartDelay);
}

// The level, the jeep and the flag go into the preferences because startUpRestart reads them back
// after the scene has been loaded again.
void GUIManager::OnRestarttime() {
  setTimeScale(1.0f);
  store(prefs(), keys::kSelectedLevels, levels);
  store(prefs(), keys::kSelectedPlayerCar, JeepButtonCounter);
  store(prefs(), keys::kOnRestart, 1);
  requestLoad("GameScene");
}

void GUIManager::startUpRestart() {
  if (read(prefs(), keys::kOnRestart) != 1) return;
  const int32_t level = read(prefs(), keys::kSelectedLevels);
  log().info("Levelselected" + std::to_string(level));
  levels = level;
  JeepButtonCounter = read(prefs(), keys::kSelectedPlayerCar);
  setActive(platform::entry(grageCarsArray, JeepButtonCounter - 1), true);
  StartLevel();
  // Cleared once used, otherwise the next start-up would launch this level again.
  store(prefs(), keys::kOnRestart, 0);
}

}  // namespace game
