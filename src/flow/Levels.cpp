// GUIManager: the garage and level panels, the splash into the level panel, the level buttons,
// the race set-up and the level locks.

#include "audio/SoundManager.h"
#include "flow/FlowActions.h"
#include "flow/GUIManager.h"
#include "flow/LevelTimeLimits.h"
#include "platform/scene/Scene.h"
#include "platform/services/Adverts.h"
#include "platform/vehicle/VehicleController.h"
#include "score/Prefs.h"
#include "track/Colliderrrrrover.h"

#include <array>

namespace game {

namespace {
// The two delays add up: StartLevel schedules StartLevel1 after 5, which schedules the opponents
// after 3 more, so they appear 8 after the level button.
constexpr float kLaunchDelay = 5.0f;
constexpr float kOpponentsDelay = 3.0f;
constexpr int kStartSoundIndex = 2;

bool isLevel(int32_t n) {
  return n >= 1 && n <= 15;
}
}  // namespace

// Level 1 has no lock, so the table starts at level 2: level 2 is entry 0 and level 15 is entry
// 13. Any other number gives an empty reference.
ObjectRef GUIManager::levelLock(int32_t n) const {
  const std::array<const ObjectRef*, 14> locks = {
      &level2lock,  &level3lock,  &level4lock,  &level5lock,  &level6lock,
      &level7lock,  &level8lock,  &level9lock,  &level10lock, &level11lock,
      &level12lock, &level13lock, &level14lock, &level15lock};
  if (n < 2 || n > 15) return {};
  return *locks[static_cast<size_t>(n - 2)];
}

// The garage and the level panel both belong to the LEVELS state, so the state alone does not tell
// which one shows; jeepmenu and levelpannel are switched by hand here and in the button methods.
void GUIManager::startUpPanelChoice() {
  if (islevelselection(app())) {
    setActive(levelpannel, true);
    setState(MainStates::LEVELS);
    setActive(jeepmenu, false);
  } else {
    setState(MainStates::MENU);
    setActive(gameHUDObj, false);
    setActive(levelpannel, false);
    setActive(jeepmenu, true);
  }
}

void GUIManager::startUpLevelLocks() {
  // The stored number is the highest open level: a stored 4 removes the locks of levels 2, 3 and
  // 4.
  const int32_t open = read(prefs(), keys::kLevelLocked);
  for (int32_t n = 2; n <= 15; ++n)
    if (open >= n) setActive(levelLock(n), false);
}

void GUIManager::OnPlay() {
  setActive(levelpannel, false);
  setActive(jeepmenu, true);
  setState(MainStates::LEVELS);
}

void GUIManager::selectionbacktomenue() {
  setActive(jeepmenu, false);
  setState(MainStates::MENU);
}

void GUIManager::levebackToselection() {
  setActive(levelpannel, false);
  setActive(jeepmenu, true);
}

// Uses the same splash object as a lost run, but its own flag, so that the count ends in
// levelIntersitialissues and not in overrring.
void GUIManager::levelpannels() {
  setActive(LostSPlash, true);
  ovee1 = true;
}

void GUIManager::levelIntersitialissues() {
  timerss = 3.0f;
  ovee1 = false;
  setActive(LostSPlash, false);
  setActive(levelpannel, true);
  setActive(jeepmenu, false);
  adverts().showInterstitial();
}

// Same count as gameOverSplashStep, on the same timerss and label; below 1 it opens the level
// panel.
void GUIManager::levelPanelSplashStep() {
  if (!ovee1) return;
  timerss -= frameTime();
  if (auto* label = LostSPlashTime.get()) label->text = std::to_string(static_cast<int>(timerss));
  if (timerss < 1.0f) levelIntersitialissues();
}

void GUIManager::levelPageToggleStep() {
  if (levels < 9) {
    setActive(level1to8, true);
    setActive(level9t015, false);
  } else {
    setActive(level9t015, true);
    setActive(level1to8, false);
  }
}

// The page toggle shows levels 9 to 15 while `levels` is 9 or more; no level is launched here
// and every level button sets `levels` anew.
void GUIManager::nextlevelpage() {
  // 9 is the lowest value for which levelPageToggleStep shows the second page; a higher one is
  // kept.
  if (levels < 9) levels = 9;
}

void GUIManager::previouslevelpage() {
  if (levels >= 9) levels = 1;
}

void GUIManager::chooseLevel(int32_t n) {
  log().info("level button " + std::to_string(n));
  // Shows the chosen level at once, while the launch is still pending. StartLevel1 later switches
  // off every other entry, so a level chosen earlier does not stay active.
  setActive(platform::entry(levelsArrayo, n - 1), true);
  levels = n;
  StartLevel();
}

void GUIManager::StartLevel() {
  setActive(isloading, true);
  schedule("StartLevel1", kLaunchDelay);
}

void GUIManager::StartLevel1() {
  if (auto* player = scene().findWithTag("Player"))
    if (auto* vehicle = player->get<platform::VehicleController>()) vehicle->switchedOn = true;
  // Adds one frame's time to the countdown, as much as startCountdownStep takes off in one frame
  // of GAME.
  Starttime += frameTime();
  if (SoundManager* sound = SoundManager::Instance(app()))
    if (auto* start = platform::entry(sound->s1, kStartSoundIndex)) start->play();
  schedule("StartLevel11", kOpponentsDelay);
  // The check guards the table index. Level 3 reads entry 2, which is 200 seconds; a number
  // outside 1 to 15 leaves the clock and the level objects as they were.
  if (isLevel(levels)) {
    time = kTimeLimits[static_cast<size_t>(levels - 1)];
    log().info("level ha" + std::to_string(levels));
    for (int32_t i = 0; i < 15; ++i) setActive(platform::entry(levelsArrayo, i), i == levels - 1);
  }
  // The level's start is the first respawn spot: a continue before any save zone comes back here.
  if (Colliderrrrrover* saver = Colliderrrrrover::Instance(app())) saver->savePosition();
  setActive(mainmenuecam, false);
  for (int i = 0; i < 5; ++i) setActive(platform::entry(grageCarsArray, i), false);
  // The garage lets the player browse to a jeep that is not owned. It is replaced before the store
  // below, so the saved selection is one that may race.
  if (!ownsJeep(JeepButtonCounter)) JeepButtonCounter = bestOwnedJeep();
  store(prefs(), keys::kSelectedLevels, levels);
  store(prefs(), keys::kSelectedPlayerCar, JeepButtonCounter);
  // Both the countdown and the race clock run only in GAME, and the clock reports a loss at zero
  // or less, so the level's time has to be set before a frame runs in this state.
  setState(MainStates::GAME);
  setActive(isloading, false);
}

void GUIManager::StartLevel11() {
  setActive(GamePlayObjects, true);
  setActive(platform::entry(opponentcars, 0), true);
  setActive(platform::entry(opponentcars, 1), true);
}

}  // namespace game
